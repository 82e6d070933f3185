/*
 * Hides a set of rows, then starts their animations one after another with a pause after each.
 */
#include "screens/panels/Entrance.h"

namespace tess {
namespace {

/// Hides rows for as long as it lives.
class Curtain {
public:
    explicit Curtain(const std::vector<Handle<UIBase>>& rows) : rows(&rows) { show(false); }
    Curtain(const Curtain&) = delete;
    Curtain& operator=(const Curtain&) = delete;
    ~Curtain() { show(true); }

private:
    void show(bool shown) const {
        for (const Handle<UIBase>& row : *rows)
            if (UIBase* alive = row.get())
                alive->node().setActive(shown);
    }

    const std::vector<Handle<UIBase>>* rows;
};

} // namespace

Routine Entrance::popIn(std::vector<Handle<UIBase>> rows, float secondsApart) {
    // Lives in the coroutine's frame, so its destructor shows the rows however the routine ends.
    // It points at the by-value parameter, which outlives it there.
    const Curtain curtain(rows);
    for (const Handle<UIBase>& row : rows) {
        row->showItemAnim();
        co_await seconds(secondsApart);
    }
}

} // namespace tess
