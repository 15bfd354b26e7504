// The headless front end: keys from a queue that tests fill, the program run on a thread of its own.
#include "platform/headless/headless.h"

#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/cp437.h"
#include "platform/dos_keys.h"
#include "platform/frontend.h"
#include "platform/pc.h"

namespace {

// Thrown into the program's thread by the key read when a test ends the scenario early.
struct ScenarioStopped {};

// The scenario under way: the test's thread and the program's meet here, under `lock`.
struct Headless {
    std::mutex lock;
    std::condition_variable key_arrived;
    std::condition_variable program_idle;
    std::deque<int> keys;
    // Set by the key read just before it sleeps; queueing clears it too, so the program counts as
    // idle only once it has asked again.
    bool waiting_for_key = false;
    bool stopping = false;
    bool hanging_up = false;
    void (*hangup_hook)() = nullptr;
    // True before the first scenario, so that a wait with no program running returns at once.
    bool finished = true;
    int result = 0;
    int beeps = 0;
    std::thread program_thread;
};

// The one scenario of the process: it stands in for the one terminal the program would have.
Headless headless;

// The caller holds the lock, which the wait releases while it sleeps. A reader that has been given
// keys but has not yet woken is not idle, because the queue is not empty.
void wait_until_idle(std::unique_lock<std::mutex>& held) {
    headless.program_idle.wait(
        held, [] { return headless.finished || (headless.waiting_for_key && headless.keys.empty()); });
}

// Read without the lock: the screen holds still only while the program is idle or finished.
const uint8_t* displayed() { return pc_text_buffer(pc_displayed_segment()); }

// A scenario ended by the test: the work is kept when it ended as a hang-up, and the program's thread
// unwinds.
[[noreturn]] void end_scenario() {
    // The hook is copied under the lock but called after its release, since a hook that beeps or
    // reads a key would lock the same mutex again.
    void (*keep_work)() = nullptr;
    {
        std::lock_guard<std::mutex> held(headless.lock);
        if (headless.hanging_up) keep_work = headless.hangup_hook;
    }
    if (keep_work) keep_work();
    // Caught in the thread function of scenario_start, after the destructors of the program's
    // frames have run.
    throw ScenarioStopped{};
}

}  // namespace

int frontend_open() { return 0; }
void frontend_close() {}
void frontend_present() {}
void frontend_on_hangup(void (*keep_work)()) { headless.hangup_hook = keep_work; }

// A scenario's program runs on a thread of the test: a fault ends the test, and nothing is kept.
void frontend_on_fault(void (*)()) {}

// Returns normally unless a stop is under way, in which case it throws and does not come back to
// its caller.
void frontend_act_on_hangup() {
    {
        std::lock_guard<std::mutex> held(headless.lock);
        if (!headless.stopping) return;
    }
    end_scenario();
}

int frontend_read_key() {
    std::unique_lock<std::mutex> held(headless.lock);
    // The condition is tested again after every wake-up, as a wait may end without a key.
    while (headless.keys.empty() && !headless.stopping) {
        headless.waiting_for_key = true;
        headless.program_idle.notify_all();
        headless.key_arrived.wait(held);
    }
    headless.waiting_for_key = false;
    // A stop wins over keys still queued; they are not delivered.
    if (headless.stopping) {
        // end_scenario takes this lock itself, so holding it here would deadlock.
        held.unlock();
        end_scenario();
    }
    int key = headless.keys.front();
    headless.keys.pop_front();
    return key;
}

bool frontend_key_waiting() {
    frontend_act_on_hangup();
    std::lock_guard<std::mutex> held(headless.lock);
    return !headless.keys.empty();
}

void frontend_beep() {
    std::lock_guard<std::mutex> held(headless.lock);
    ++headless.beeps;
}

void headless_reset(bool monochrome) {
    // Comes before the lock is taken, because the join inside needs the program's thread to get
    // the lock and finish.
    scenario_stop();
    std::lock_guard<std::mutex> held(headless.lock);
    pc_reset(monochrome);
    pc_record_port_writes(true);
    headless.keys.clear();
    headless.beeps = 0;
    headless.stopping = false;
    headless.waiting_for_key = false;
    headless.hangup_hook = nullptr;
}

int headless_key_code(const char* name) { return dos_key_from_name(name); }

void headless_queue_text(const char* text) {
    std::lock_guard<std::mutex> held(headless.lock);
    // The cast keeps bytes from 0x80 up positive: 0xE9 is queued as 233, not as -23.
    for (const char* p = text; *p; ++p) headless.keys.push_back(static_cast<unsigned char>(*p));
    headless.waiting_for_key = false;
    // Sent even for empty text: the reader wakes, finds no key and marks itself waiting again,
    // which lets the test's wait end.
    headless.key_arrived.notify_all();
}

void headless_queue_keys(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        int code = headless_key_code(name);
        // The lock is not held here, since headless_queue_text takes it.
        if (code < 0) {
            headless_queue_text(name);
            continue;
        }
        std::lock_guard<std::mutex> held(headless.lock);
        headless.keys.push_back(code);
        headless.waiting_for_key = false;
        headless.key_arrived.notify_all();
    }
}

int headless_beep_count() {
    std::lock_guard<std::mutex> held(headless.lock);
    return headless.beeps;
}

void scenario_start(int (*program)()) {
    // A program thread still waiting for keys when the test process ends is stopped and joined first.
    static bool stop_registered = false;
    if (!stop_registered) {
        // Registered after the scenario object is constructed, so it runs before that object's
        // destructor; destroying a thread still joinable would terminate the process.
        std::atexit(scenario_stop);
        stop_registered = true;
    }
    // Even a program that has returned leaves its thread joinable, and assigning over a joinable
    // thread terminates the process.
    scenario_stop();
    {
        std::lock_guard<std::mutex> held(headless.lock);
        // Cleared before the thread starts, or the wait below could take the previous end for this
        // program's.
        headless.finished = false;
        headless.stopping = false;
        headless.result = 0;
    }
    headless.program_thread = std::thread([program] {
        int value = 0;
        try {
            value = program();
        } catch (const ScenarioStopped&) {
            value = -1;
        }
        std::lock_guard<std::mutex> held(headless.lock);
        // Set under the same lock as finished, so a test that sees the end also sees its result; a
        // stopped program gives -1.
        headless.result = value;
        headless.finished = true;
        headless.program_idle.notify_all();
    });
    std::unique_lock<std::mutex> held(headless.lock);
    wait_until_idle(held);
}

// Returns when the program has read all the keys and asks for another, or when it ends earlier.
void scenario_keys(std::initializer_list<const char*> names) {
    headless_queue_keys(names);
    std::unique_lock<std::mutex> held(headless.lock);
    wait_until_idle(held);
}

void scenario_text(const char* text) {
    headless_queue_text(text);
    std::unique_lock<std::mutex> held(headless.lock);
    wait_until_idle(held);
}

bool scenario_finished() {
    std::lock_guard<std::mutex> held(headless.lock);
    return headless.finished;
}

int scenario_result() {
    std::lock_guard<std::mutex> held(headless.lock);
    return headless.result;
}

void scenario_hangup() {
    {
        std::lock_guard<std::mutex> held(headless.lock);
        // Set before the stop, so that end_scenario, on the program's thread, finds it and runs
        // the hook; cleared only after the join.
        headless.hanging_up = true;
    }
    scenario_stop();
    std::lock_guard<std::mutex> held(headless.lock);
    headless.hanging_up = false;
}

void scenario_stop() {
    // With no thread to join this does nothing, so repeated calls are harmless.
    if (!headless.program_thread.joinable()) return;
    {
        std::lock_guard<std::mutex> held(headless.lock);
        headless.stopping = true;
        headless.key_arrived.notify_all();
    }
    // Waits until the program next reads or polls for a key, or returns; the lock must be free for
    // that.
    headless.program_thread.join();
    std::lock_guard<std::mutex> held(headless.lock);
    headless.stopping = false;
    // Keys the program left unread must not reach the next scenario.
    headless.keys.clear();
}

std::string screen_text(int row, int column, int length) {
    std::string text;
    const uint8_t* buffer = displayed();
    // Stops at the right edge: with 80 columns, column 78 and length 5 give two characters.
    for (int i = 0; i < length && column + i < screen_columns; ++i) {
        char encoded[4];
        // A cell is a character byte and then its attribute: row 1, column 2 is at bytes 164 and
        // 165. One cell may add several UTF-8 bytes, so the string can be longer than the cell
        // count.
        size_t n = utf8_encode(cp437_to_unicode[buffer[(row * screen_columns + column + i) * 2]], encoded);
        text.append(encoded, n);
    }
    return text;
}

std::string screen_row(int row) { return screen_text(row, 0, screen_columns); }

uint8_t screen_char(int row, int column) { return displayed()[(row * screen_columns + column) * 2]; }

uint8_t screen_attribute(int row, int column) { return displayed()[(row * screen_columns + column) * 2 + 1]; }

std::string screen_dump() {
    std::string dump;
    for (int row = 0; row < screen_rows; ++row) dump += screen_row(row) + "\n";
    return dump;
}
