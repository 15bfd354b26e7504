// Texts written in UTF-8 in the source, converted once to code page 437 and kept for the whole run.
#include "screen/cp437_text.h"

#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/cp437.h"

const char* cp437(const char* utf8) {
    static std::mutex guard;
    static std::unordered_map<const char*, std::string> converted;
    std::lock_guard<std::mutex> lock(guard);
    auto found = converted.find(utf8);
    if (found != converted.end()) return found->second.c_str();
    std::string bytes(std::char_traits<char>::length(utf8) + 1, '\0');
    size_t length = cp437_from_utf8(utf8, &bytes[0], bytes.size());
    bytes.resize(length);
    return converted.emplace(utf8, std::move(bytes)).first->second.c_str();
}
