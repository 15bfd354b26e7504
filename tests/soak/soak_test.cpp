// The whole program under random keys from fixed seeds, restarted whenever it ends, in a working directory
// holding the shipped files and damaged documents; after every run each data file there is still well
// formed, but for a damaged document nobody saved over.
//
// Each seed runs for soak_seconds or soak_keys keys, whichever comes first. For a longer soak by hand:
//   KORVALE_SOAK_SECONDS=600 KORVALE_SOAK_KEYS=100000000 build/test/test_soak --gtest_filter='*Seed1'
// and KORVALE_SOAK_SEED=N runs seed N in place of the test's own.
// A failure names the seed, the keys sent before it and the last keys of its run; the same seed with
// KORVALE_SOAK_KEYS set to that count goes the same way to the same point.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

#include "choices/main_choice.h"
#include "corpus/damaged_bytes.h"
#include "fooditems/table_lock.h"
#include "platform/dos_keys.h"
#include "platform/headless/headless.h"
#include "platform/pc.h"
#include "screen/video.h"
#include "shell/function_screens.h"
#include "shell/main_menu.h"
#include "shell/program_state.h"
#include "soak/data_file_checks.h"
#include "support/workdir.h"

namespace {

constexpr double soak_seconds = 20;
constexpr long soak_keys = 2000000;
constexpr int keys_per_batch = 24;
constexpr size_t keys_kept = 3000;       // of a run, for the report of a failure
constexpr int stall_seconds = 60;        // a program that takes no key for this long hangs

double setting(const char* name, double otherwise) {
    const char* text = std::getenv(name);
    return text && *text ? std::atof(text) : otherwise;
}

// The keys a user can press, weighted towards those that move between screens and fields.
struct KeyWeight {
    int weight;
    const char* name;  // a key of dos_key_names; nullptr for one of `bytes`
    const char* bytes;
};

const KeyWeight key_weights[] = {
    {14, "F1", nullptr}, {14, "F2", nullptr}, {14, "F3", nullptr}, {14, "F4", nullptr}, {8, "F5", nullptr},
    {8, "F6", nullptr},  {8, "F7", nullptr},  {8, "F8", nullptr},  {12, "F9", nullptr}, {12, "F10", nullptr},
    {4, "S-F5", nullptr}, {0, "ESC", nullptr} /* weighed by each soak */, {110, "ENTER", nullptr}, {15, "TAB", nullptr},
    {15, "S-TAB", nullptr}, {15, "BS", nullptr}, {25, "UP", nullptr}, {25, "DOWN", nullptr},
    {25, "LEFT", nullptr}, {25, "RIGHT", nullptr}, {8, "HOME", nullptr}, {8, "END", nullptr},
    {8, "PGUP", nullptr}, {8, "PGDN", nullptr}, {8, "INS", nullptr}, {8, "DEL", nullptr},
    {6, "C-HOME", nullptr}, {6, "C-END", nullptr}, {6, "C-PGUP", nullptr}, {6, "C-PGDN", nullptr},
    {150, nullptr, "0123456789"}, {30, nullptr, ".-+"}, {120, nullptr, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    {40, nullptr, "abcdefghijklmnopqrstuvwxyz"}, {30, nullptr, "YNyn"}, {30, nullptr, " "},
    {20, nullptr, "!\"#$%&'()*,/:;<=>?@[\\]^_`{|}~"},
};

// A key as the headless front end takes it: a name of dos_key_names, or one byte from 1 to 255.
struct SoakKey {
    const char* name;
    unsigned char byte;
};

// Picks keys by their weights; `escape_weight` sets how often ESC comes, and so how long runs last.
struct KeyMix {
    std::vector<KeyWeight> weights;
    int total = 0;
};

KeyMix key_mix(int escape_weight) {
    KeyMix mix;
    for (KeyWeight weight : key_weights) {
        if (weight.name && std::string(weight.name) == "ESC") weight.weight = escape_weight;
        mix.weights.push_back(weight);
        mix.total += weight.weight;
    }
    return mix;
}

SoakKey random_key(const KeyMix& mix, std::mt19937& random) {
    // Now and then any byte at all: control codes and code page 437 characters.
    if (random() % 100 < 3) return {nullptr, static_cast<unsigned char>(1 + random() % 255)};
    int pick = static_cast<int>(random() % static_cast<unsigned>(mix.total));
    for (const KeyWeight& weight : mix.weights) {
        if (pick >= weight.weight) {
            pick -= weight.weight;
            continue;
        }
        if (weight.name) return {weight.name, 0};
        size_t length = std::char_traits<char>::length(weight.bytes);
        return {nullptr, static_cast<unsigned char>(weight.bytes[random() % length])};
    }
    return {"ENTER", 0};
}

std::string key_text(const SoakKey& key) {
    if (key.name) return key.name;
    if (key.byte > ' ' && key.byte < 0x7F) return std::string(1, static_cast<char>(key.byte));
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", key.byte);
    return text;
}

void queue_key(const SoakKey& key) {
    if (key.name) {
        headless_queue_keys({key.name});
        return;
    }
    char text[2] = {static_cast<char>(key.byte), '\0'};
    headless_queue_text(text);
}

// What one seed's soak did.
struct SoakTally {
    long keys = 0;
    long runs = 0;
    bool entered[main_choices] = {};
};

std::string run_keys_text(const std::vector<SoakKey>& keys) {
    std::string text;
    for (const SoakKey& key : keys) text += key_text(key) + " ";
    return text;
}

// Stops the test process when the program has taken no key for stall_seconds, naming the seed and keys.
struct StallWatch {
    std::atomic<long> progress{0};
    std::atomic<bool> done{false};
    // Held by the soak while it changes what the report names.
    std::mutex lock;
    unsigned seed = 0;
    long keys = 0;
    const std::vector<SoakKey>* run_keys = nullptr;
    std::thread thread;

    void start() {
        thread = std::thread([this] {
            long seen = -1;
            auto since = std::chrono::steady_clock::now();
            while (!done) {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                long now_progress = progress;
                auto now = std::chrono::steady_clock::now();
                if (now_progress != seen) {
                    seen = now_progress;
                    since = now;
                } else if (now - since > std::chrono::seconds(stall_seconds)) {
                    std::lock_guard<std::mutex> held(lock);
                    report("The program hangs");
                    std::abort();
                }
            }
        });
    }
    void stop() {
        done = true;
        thread.join();
    }
    // What the soak was doing, on standard error, when the program hangs or a sanitizer stops it.
    void report(const char* what) const {
        std::fprintf(stderr, "%s: seed %u, after %ld keys (KORVALE_SOAK_SEED=%u KORVALE_SOAK_KEYS=%ld); the run's last keys: %s\n",
                     what, seed, keys, seed, keys + keys_per_batch, run_keys ? run_keys_text(*run_keys).c_str() : "");
    }
};

// The soak running now, for a sanitizer's report.
const StallWatch* soak_running = nullptr;

#if defined(__SANITIZE_ADDRESS__)
void report_sanitizer_stop() {
    if (soak_running) soak_running->report("A sanitizer stopped the program");
}
#endif

// Damaged diets and menus under one-letter names, A to Z, which a user typing at random soon loads,
// works on and saves; until saved over, each keeps its damage.
using DamagedDocuments = std::map<std::string, FileBytes>;

DamagedDocuments seed_damaged_documents(unsigned seed) {
    FileBytes diet(182);
    for (size_t at = 0; at < diet.size(); ++at) diet[at] = static_cast<unsigned char>(at * 7);
    FileBytes menu;
    for (int value : {0, 2}) menu.insert(menu.end(), {static_cast<unsigned char>(value), 0});
    for (int line = 0; line < 3; ++line) {
        const char name[20] = "Milk";
        menu.insert(menu.end(), name, name + sizeof name);
        menu.insert(menu.end(), {100, 0});
    }
    std::vector<DamagedFile> diets = damaged_files(diet, FileBytes(182, 0x30), seed);
    std::vector<DamagedFile> menus = damaged_files(menu, diet, seed + 1000);
    DamagedDocuments seeded;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        size_t at = static_cast<size_t>(letter - 'A');
        seeded[std::string(1, letter) + ".dt"] = diets[at % diets.size()].bytes;
        seeded[std::string(1, letter) + ".mn"] = menus[at % menus.size()].bytes;
    }
    for (const auto& file : seeded) write_file(file.first, file.second);
    return seeded;
}

// The faults but those of seeded damaged documents still as they were seeded.
std::vector<std::string> without_untouched(const std::vector<std::string>& faults, const DamagedDocuments& damaged) {
    std::vector<std::string> kept;
    for (const std::string& fault : faults) {
        std::string name = fault.substr(0, fault.find(':'));
        auto seeded = damaged.find(name);
        if (seeded == damaged.end() || whole_file(name) != seeded->second) kept.push_back(fault);
    }
    return kept;
}

long table_records() {
    struct stat status;
    return stat("items.asc", &status) == 0 ? static_cast<long>(status.st_size / 102) : -1;
}

void fresh_program(std::mt19937& random) {
    headless_reset(random() % 8 == 0);
    // A long soak sounds the alarm many thousand times: its port writes are not kept.
    pc_record_port_writes(false);
    korvale_reset();
    scenario_start(korvale_run);
}

void soak(unsigned own_seed, int escape_weight) {
    const unsigned seed = static_cast<unsigned>(setting("KORVALE_SOAK_SEED", own_seed));
    ASSERT_FALSE(make_work_dir().empty());
    ASSERT_TRUE(copy_shipped_files());
    const DamagedDocuments damaged = seed_damaged_documents(seed);
    const long records = table_records();

    const double seconds = setting("KORVALE_SOAK_SECONDS", soak_seconds);
    const long key_limit = static_cast<long>(setting("KORVALE_SOAK_KEYS", soak_keys));
    std::mt19937 random(seed);
    const KeyMix mix = key_mix(escape_weight);
    SoakTally tally;
    std::vector<SoakKey> run_keys;
    StallWatch watch;
    watch.seed = seed;
    watch.run_keys = &run_keys;
    watch.start();
    soak_running = &watch;
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(report_sanitizer_stop);
#endif
    auto started = std::chrono::steady_clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(); };

    fresh_program(random);
    std::vector<std::string> faults;
    FileStamps checked;
    while (tally.keys < key_limit && elapsed() < seconds && faults.empty()) {
        {
            std::lock_guard<std::mutex> held(watch.lock);
            watch.keys = tally.keys;
            for (int i = 0; i < keys_per_batch; ++i) {
                SoakKey key = random_key(mix, random);
                if (run_keys.size() == keys_kept) run_keys.erase(run_keys.begin(), run_keys.begin() + keys_kept / 2);
                run_keys.push_back(key);
                queue_key(key);
            }
        }
        scenario_keys({});
        tally.keys += keys_per_batch;
        ++watch.progress;
        if (run_day_work().active_function != choice_none) tally.entered[choice_number(run_day_work().active_function)] = true;
        // The help viewer is known by its key legend on the screen.
        if (!tally.entered[choice_number(choice_help)] && screen_row(prompt_row).find("PgUp PgDn Home End to view") != std::string::npos)
            tally.entered[choice_number(choice_help)] = true;
        if (!scenario_finished()) continue;

        // The program ended (ESC at the main menu with every document saved or declined): its files are
        // checked and it starts again.
        faults = without_untouched(work_dir_faults(&checked), damaged);
        if (table_records() != records) faults.push_back("items.asc: records added or removed");
        if (faults.empty()) {
            ++tally.runs;
            {
                std::lock_guard<std::mutex> held(watch.lock);
                run_keys.clear();
            }
            fresh_program(random);
        }
    }
    // A program stopped in the middle of a change of the food table (the item editor holds it while it is
    // open, and writes the index when it is left) is first let finish it, as a user leaving would.
    for (int tries = 0; faults.empty() && !scenario_finished() && table_lock_is_held() && tries < 40; ++tries)
        scenario_keys({"ESC"});
    scenario_stop();
    watch.stop();
    soak_running = nullptr;
    if (faults.empty()) faults = without_untouched(work_dir_faults(), damaged);
    for (const std::string& fault : faults)
        ADD_FAILURE() << fault << "\n  seed " << seed << ", after " << tally.keys << " keys, in run " << tally.runs + 1
                      << " (KORVALE_SOAK_SEED=" << seed << " KORVALE_SOAK_KEYS=" << tally.keys
                      << "); the run's last keys: " << run_keys_text(run_keys);

    // Every function that has a screen was entered through the main menu's keys; Print is known by what
    // it printed to the printer files of the directory.
    tally.entered[choice_number(choice_print)] = file_exists("lpt1.prn") || file_exists("lpt2.prn");
    for (int16_t choice = 0; choice < main_choices; ++choice) {
        if (function_screen(choice_of_number(choice))) {
            EXPECT_TRUE(tally.entered[choice]) << "function " << choice << " never entered";
        }
    }
    EXPECT_GT(tally.runs, 1) << "the program never ended and started again";
    int replaced = 0;
    for (const auto& file : damaged) replaced += whole_file(file.first) != file.second;
    std::printf("seed %u: %ld keys, %ld runs, %d of %zu damaged documents saved over or deleted, %.1f s\n", seed,
                tally.keys, tally.runs, replaced, damaged.size(), elapsed());
    ::testing::Test::RecordProperty("keys", static_cast<int>(tally.keys));
    ::testing::Test::RecordProperty("runs", static_cast<int>(tally.runs));
}

// Short runs that start and leave the program often, and long ones that go deep into the screens.
TEST(Soak, Seed1) { soak(1, 40); }
TEST(Soak, Seed2) { soak(2, 40); }
TEST(Soak, Seed3) { soak(3, 12); }

}  // namespace
