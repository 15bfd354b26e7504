// Texts written in UTF-8 in the source, converted once to code page 437 and kept for the whole run.
#include "screen/cp437_text.h"

#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/cp437.h"

namespace {

// The texts converted so far, by the address of their UTF-8 text. One a process, as the texts in the
// source it converts; the lock keeps it whole when two threads convert at once.
struct ConvertedTexts {
    std::mutex guard;
    std::unordered_map<const char*, std::string> texts;
};

}  // namespace

const char* cp437(const char* utf8) {
    static ConvertedTexts converted;  // for the whole run, as the texts it converts
    std::lock_guard<std::mutex> lock(converted.guard);
    auto found = converted.texts.find(utf8);
    if (found != converted.texts.end()) return found->second.c_str();
    std::string bytes(std::char_traits<char>::length(utf8) + 1, '\0');
    size_t length = cp437_from_utf8(utf8, &bytes[0], bytes.size());
    bytes.resize(length);
    return converted.texts.emplace(utf8, std::move(bytes)).first->second.c_str();
}
