// DOS getch over the front end's keys: an extended key is split into 0 and its scan code.
#include "platform/frontend.h"
#include "platform/pc_state.h"

namespace {

// The work owed for after the answer, once it is shown and while no key waits for one.
void do_idle_work() {
    if (!pc.idle_work || frontend_key_waiting()) return;
    if (pc.idle_work()) frontend_present();
}

}  // namespace

void pc_on_idle(bool (*work)()) { pc.idle_work = work; }

uint8_t pc_getch() {
    if (pc.pending_scan) {
        pc.pending_scan = false;
        return pc.pending_scan_code;
    }
    frontend_present();
    do_idle_work();
    int key = frontend_read_key();
    if (key & key_extended) {
        pc.pending_scan = true;
        pc.pending_scan_code = static_cast<uint8_t>(key & 0xFF);
        return 0;
    }
    return static_cast<uint8_t>(key);
}

bool pc_kbhit() {
    if (pc.pending_scan) return true;
    frontend_present();
    return frontend_key_waiting();
}
