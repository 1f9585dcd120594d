// Reading a fetched body: one JSON object whose members are the keys and whose values are the
// documents. A document written as a JSON string is kept as that string's text; any other value
// (an object, an array, a number) is kept as its compact JSON text, member order unchanged.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace sdk {

// nullopt when the body is not a JSON object; `error` then says why.
std::optional<std::map<std::string, std::string>> ParseFetchedDocuments(std::string_view body,
                                                                        std::string& error);

}  // namespace sdk
