// The damages done to a file: each from the seed, so that a failing case is made again the same.
#include "corpus/damaged_bytes.h"

#include <random>

namespace {

// Builds a fixed series of damaged copies of one file, each stored with a label giving the damage
// and often its sizes or positions. The helpers make or filter byte vectors, and the main function
// appends their results to one list. One seeded generator is passed by reference through the
// random steps, so adding, removing or reordering a draw changes the random cases after it.
DamagedBytes random_bytes(std::mt19937& random, size_t size) {
    DamagedBytes bytes(size);
    for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(random() & 0xFF);
    return bytes;
}

// `bytes` with every CR LF made `replacement` (nothing, LF or CR).
DamagedBytes line_ends_as(const DamagedBytes& bytes, const std::string& replacement) {
    DamagedBytes out;
    for (size_t at = 0; at < bytes.size(); ++at) {
        // A CR in the last position has no partner to look at and is copied as it stands, as is a
        // CR or LF outside a pair.
        if (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n') {
            out.insert(out.end(), replacement.begin(), replacement.end());
            ++at;
        } else {
            out.push_back(bytes[at]);
        }
    }
    return out;
}

// Drops both values wherever they occur, so a lone CR or LF goes too, not just pairs.
DamagedBytes without(const DamagedBytes& bytes, unsigned char a, unsigned char b) {
    DamagedBytes out;
    for (unsigned char byte : bytes)
        if (byte != a && byte != b) out.push_back(byte);
    return out;
}

// Gives 0 to limit - 1; a zero limit gives 0 without a draw. The plain remainder repeats across
// standard libraries, which std::uniform_int_distribution does not promise.
size_t below(std::mt19937& random, size_t limit) { return limit == 0 ? 0 : random() % limit; }

}  // namespace

std::vector<DamagedFile> damaged_files(const DamagedBytes& valid, const DamagedBytes& other, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<DamagedFile> files;
    auto add = [&](const std::string& damage, DamagedBytes bytes) { files.push_back({damage, std::move(bytes)}); };
    const size_t size = valid.size();

    // For 100 bytes the cuts are 0, 1, 50, 99 and two drawn from 0 to 99, so none keeps the whole
    // file.
    for (size_t cut : {size_t{0}, size_t{1}, size / 2, size > 0 ? size - 1 : 0, below(random, size), below(random, size)})
        add("truncated to " + std::to_string(cut), DamagedBytes(valid.begin(), valid.begin() + static_cast<long>(cut)));

    DamagedBytes grown = valid;
    DamagedBytes tail = random_bytes(random, 1 + below(random, 300));
    grown.insert(grown.end(), tail.begin(), tail.end());
    add("oversized by " + std::to_string(tail.size()) + " random bytes", grown);
    DamagedBytes twice = valid;
    twice.insert(twice.end(), valid.begin(), valid.end());
    add("oversized: twice over", twice);
    DamagedBytes huge = valid;
    huge.resize(size * 3 + 70000, 'A');
    add("oversized: padded with A to " + std::to_string(huge.size()), huge);

    for (size_t random_size : {size, below(random, 2 * size + 2), size_t{1} + below(random, 64)})
        add("random, " + std::to_string(random_size) + " bytes", random_bytes(random, random_size));
    for (size_t fill_size : {size, size / 3 + 1, size * 2 + 1}) {
        add("all 0xFF, " + std::to_string(fill_size) + " bytes", DamagedBytes(fill_size, 0xFF));
        add("NUL-filled, " + std::to_string(fill_size) + " bytes", DamagedBytes(fill_size, 0x00));
    }

    add("no line ends", without(valid, '\r', '\n'));
    add("lone LF", line_ends_as(valid, "\n"));
    add("lone CR", line_ends_as(valid, "\r"));
    add("LF CR", line_ends_as(valid, "\n\r"));

    // Both draws include the end position: a full head with from at 0 joins the two files whole,
    // and from at other.size() adds nothing.
    for (int splice = 0; splice < 3; ++splice) {
        size_t head = below(random, size + 1);
        size_t from = below(random, other.size() + 1);
        DamagedBytes spliced(valid.begin(), valid.begin() + static_cast<long>(head));
        spliced.insert(spliced.end(), other.begin() + static_cast<long>(from), other.end());
        add("spliced: " + std::to_string(head) + " bytes, then the other from byte " + std::to_string(from), spliced);
    }
    if (size > 0) {
        size_t start = below(random, size);
        // Keeps start + length within size: with size 10 and start 7, length is 1 to 3.
        size_t length = 1 + below(random, size - start);
        DamagedBytes doubled = valid;
        // Inserting right after the range repeats it in place: ABCDE with start 1 and length 2
        // becomes ABCBCDE, and the gap case below becomes ADE.
        doubled.insert(doubled.begin() + static_cast<long>(start + length), valid.begin() + static_cast<long>(start),
                       valid.begin() + static_cast<long>(start + length));
        add("spliced: bytes " + std::to_string(start) + " to " + std::to_string(start + length) + " twice", doubled);
        DamagedBytes gap = valid;
        gap.erase(gap.begin() + static_cast<long>(start), gap.begin() + static_cast<long>(start + length));
        add("spliced: bytes " + std::to_string(start) + " to " + std::to_string(start + length) + " left out", gap);
    }

    for (int round = 0; round < 4; ++round) {
        DamagedBytes changed = valid;
        int changes = 1 + static_cast<int>(below(random, 8));
        for (int i = 0; i < changes && !changed.empty(); ++i) {
            // Rebuilt on each pass, so its last value is drawn even when another is picked.
            unsigned char values[] = {0x00, 0xFF, 0x7F, 0x80, '\r', '\n', '~', static_cast<unsigned char>(random())};
            changed[below(random, changed.size())] = values[below(random, sizeof values)];
        }
        add("a few bytes changed, round " + std::to_string(round), changed);
    }
    return files;
}
