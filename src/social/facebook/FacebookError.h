/*
 * Holds one reported failure as a plain value, which the constructor fills from JSON and ToString
 * prints.
 */
#pragma once

#include <string>

#include "common/Json.h"
#include "engine/base/Enum.h"

namespace dashmere {

// What the social network says went wrong.
struct FacebookError {
    // The constructor looks these up by name from the JSON text, so a renamed entry would be read
    // as INVALID.
    ENGINE_NESTED_ENUM(Category, INVALID, AUTHENTICATION_RETRY, AUTHENTICATION_REOPEN_SESSION, PERMISSION, SERVER,
                       THROTTLING, CANCELED, OTHER, BAD_REQUEST, CLIENT);

    // Stands for a status that the JSON did not give; no HTTP status is negative.
    static constexpr int INVALID_HTTP_STATUS_CODE = -1;
    static constexpr int INVALID_ERROR_CODE = -1;

    explicit FacebookError(const Json& json);

    std::string ToString() const;

    Category category;
    int requestStatusCode;
    int errorCode;
    int subErrorCode;
    std::string errorType;
    std::string errorMessage;
    bool shouldNotifyUser;
    std::string userActionMessage;
    std::string exceptionType;
    std::string exceptionMessage;
};

}  // namespace dashmere
