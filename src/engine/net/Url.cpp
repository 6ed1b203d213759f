/*
 * Writes form fields as text that fits in a URL or a posted body, and reads such text back.
 */
#include "engine/net/Url.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/base/text/Text.h"

namespace engine {
namespace {

constexpr std::string_view UNRESERVED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        unsigned char byte = 0;
        // Both digits must be hexadecimal: "%41" gives "A", while "%4G" and a "%4" at the end stay
        // as they are.
        const bool isEscape = text.size() >= 3 && text.front() == '%' &&
                              std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
        decoded += isEscape ? static_cast<char>(byte) : text.front() == '+' ? ' ' : text.front();
        text.remove_prefix(isEscape ? 3 : 1);
    }
    return decoded;
}

}  // namespace

bool IsWebAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char byte : text) {
        if (UNRESERVED.find(byte) != std::string_view::npos) {
            encoded += byte;
        } else {
            // The cast keeps bytes from 0x80 up positive where `char` is signed: 0xC3 becomes
            // "%C3".
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

std::string EncodeForm(const Form& form) {
    std::vector<std::string> fields;
    fields.reserve(form.size());
    for (const auto& [name, value] : form) fields.push_back(PercentEncode(name) + '=' + PercentEncode(value));
    return Join(fields, "&");
}

Form DecodeForm(std::string_view encoded) {
    Form form;
    for (const std::string& field : Split(encoded, '&', EmptyItems::Drop)) {
        // The first "=" parts name from value, so "a=b=c" gives "a" and "b=c", and a field without
        // one gets an empty value. Decoding comes after the splitting, so an escaped "&" or "="
        // stays inside its field.
        const std::size_t equals = field.find('=');
        form.emplace_back(PercentDecode(field.substr(0, equals)),
                          equals == std::string::npos ? "" : PercentDecode(field.substr(equals + 1)));
    }
    return form;
}

}  // namespace engine
