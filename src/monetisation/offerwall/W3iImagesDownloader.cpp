#include "monetisation/offerwall/W3iImagesDownloader.h"

#include "engine/device/Device.h"
#include "engine/net/Http.h"
#include "engine/render/materials/Texture.h"

namespace dashmere {

using namespace engine;

namespace {

// A picture of this size is only a placeholder for one that is missing.
constexpr int PLACEHOLDER_SIZE = 8;

std::shared_ptr<Texture> PictureOf(const Transfer& transfer) {
    const auto image = transfer.error() ? nullptr : Texture::Decode(transfer.text());
    return image && (image->width() != PLACEHOLDER_SIZE || image->height() != PLACEHOLDER_SIZE) ? image : nullptr;
}

}  // namespace

W3iImagesDownloader& W3iImagesDownloader::Instance() {
    return Service<W3iImagesDownloader>();
}

void W3iImagesDownloader::DownloadImageForOffer(const std::shared_ptr<W3iOffer>& offer) {
    if (Device::Instance().platform != Platform::Android) return;
    if (const TextureUrl* kept = _cache.Find([&](const TextureUrl& icon) { return icon.url == offer->SmallIconUrl; })) {
        offer->SetTexture(kept->texture);
        return onImageDownloaded(true, *offer);
    }
    _waiting.push_back(offer);
    DownloadRemaining();
}

// A download takes its slot before its first step, in which it may already end.
void W3iImagesDownloader::DownloadRemaining() {
    while (_running < CONCURRENT_DOWNLOADS && !_waiting.empty()) {
        const std::shared_ptr<W3iOffer> offer = _waiting.front();
        _waiting.pop_front();
        ++_running;
        _host.Start(Download(offer));
    }
}

Routine W3iImagesDownloader::Download(std::shared_ptr<W3iOffer> offer) {
    if (!IsWebAddress(offer->SmallIconUrl)) co_return OnImageDownloadComplete(*offer, nullptr);

    const auto transfer = Http::Send({.url = offer->SmallIconUrl, .timeoutSeconds = TIMEOUT});
    co_await Finished(transfer);
    co_await NextFrame();
    OnImageDownloadComplete(*offer, PictureOf(*transfer));
}

void W3iImagesDownloader::OnImageDownloadComplete(W3iOffer& offer, const std::shared_ptr<Texture>& image) {
    --_running;
    offer.shouldDownloadTexture = !image;
    if (image) {
        offer.SetTexture(image);
        _cache.Add({image, offer.SmallIconUrl});
    }
    onImageDownloaded(image != nullptr, offer);
    DownloadRemaining();
}

}  // namespace dashmere
