/*
 * Turns the JSON form of a failure into a plain value, and that value into readable text. Reading
 * puts a fixed value in the place of whatever is absent, and the text shows such values like any
 * others.
 */
#include "social/facebook/FacebookError.h"

#include "engine/base/text/Numbers.h"
#include "engine/base/text/TextFormat.h"

namespace dashmere {

// An object with few keys is enough. The one in FacebookNative.cpp, with a category,
// shouldnotifyuser and useractionmessage, gives CLIENT, true and its message, while the three
// codes become -1 and the other texts stay empty. A category name that the enumeration lacks
// becomes INVALID.
FacebookError::FacebookError(const Json& json)
    : category(engine::EnumByName<Category>(json.Text("category").value_or("")).value_or(Category::INVALID)),
      requestStatusCode(json.Int("requeststatuscode").value_or(INVALID_HTTP_STATUS_CODE)),
      errorCode(json.Int("errorcode").value_or(INVALID_ERROR_CODE)),
      subErrorCode(json.Int("suberrorcode").value_or(INVALID_ERROR_CODE)),
      errorType(json.Text("errortype").value_or("")),
      errorMessage(json.Text("errormessage").value_or("")),
      shouldNotifyUser(json.Bool("shouldnotifyuser").value_or(false)),
      userActionMessage(json.Text("useractionmessage").value_or("")),
      exceptionType(json.Text("exceptiontype").value_or("")),
      exceptionMessage(json.Text("exceptionmessage").value_or("")) {}

std::string FacebookError::ToString() const {
    // The numbers in braces are positions in the argument list, so a field added in the middle
    // shifts those after it.
    return engine::FormatText(
        "FacebookError( category={0},\n    requestStatusCode={1},\n    errorCode={2},\n    subErrorCode={3},\n"
        "    errorType=\"{4}\",\n    errorMessage=\"{5}\",\n    shouldNotifyUser={6},\n"
        "    userActionMessage=\"{7}\",\n    exceptionType=\"{8}\",\n    exceptionMessage=\"{9}\" )",
        engine::NameOf(category), requestStatusCode, errorCode, subErrorCode, errorType, errorMessage,
        engine::BoolText(shouldNotifyUser), userActionMessage, exceptionType, exceptionMessage);
}

}  // namespace dashmere
