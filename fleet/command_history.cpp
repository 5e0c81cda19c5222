/*
 * Records edits of a document as steps that can be undone and redone without copying the whole
 * document. Each editing method stores the place of its change as child positions from the root,
 * with the side the document no longer has: the removed or former element, or the old attribute
 * value. begin and end gather changes into one step, nested pairs joining the outermost. The first
 * applied_ steps are in effect and the rest are undone; both directions need the document as the
 * neighbouring step left it.
 */
#include "fleet/command_history.h"

#include "lib/lib_xml.h"
#include "lib/lib_xml_tree.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>
#include <utility>

// One change of a step. Undo and Redo are the same swap: what the document holds at the
// place and what the change holds trade places. Undo swaps a step's changes last first.
struct history_change {
    // A subtree change takes three forms: an insertion holds nothing and has present set, a
    // removal holds the element with present clear, a replacement holds the former element with
    // present set.
    bool subtree = true;
    // subtree: the parent's places from the root; attribute: the element's
    std::vector<int> path;
    // subtree: place among the parent's child nodes; attribute: place of the held value in
    // the attribute order
    int position = 0;
    // subtree: the document holds an element at the place (the side not held)
    bool present = false;
    TiXmlElement* held = nullptr; // owned, detached
    std::string name;
    // No value means the attribute was missing, which differs from an attribute that is there with
    // an empty text.
    std::optional<std::string> held_value;

    history_change() = default;
    // Starts from the defaults and swaps, so the source ends with a null held and the element is
    // deleted once.
    history_change(history_change&& other) noexcept { *this = std::move(other); }
    history_change& operator=(history_change&& other) noexcept {
        std::swap(subtree, other.subtree);
        std::swap(path, other.path);
        std::swap(position, other.position);
        std::swap(present, other.present);
        std::swap(held, other.held);
        std::swap(name, other.name);
        std::swap(held_value, other.held_value);
        return *this;
    }
    ~history_change() { xml_delete_detached(held); }
};

struct command_history::step {
    std::string caption;
    std::vector<history_change> changes;
};

// The last place found under each parent. Steps touch runs of neighbouring stations among
// thousands; walking from the last place found keeps a step over many of them linear.
struct command_history::cursor {
    struct place {
        int position;
        TiXmlNode* node;
    };
    std::unordered_map<TiXmlElement*, place> places;

    void set(TiXmlElement* parent, int position, TiXmlNode* node) { places[parent] = place{position, node}; }
    void forget(TiXmlElement* parent) { places.erase(parent); }

    // the child node at position
    TiXmlNode* node_at(TiXmlElement* parent, int position) {
        if (!parent || position < 0) return nullptr;
        TiXmlNode* node = nullptr;
        auto found = places.find(parent);
        // The known place is used when it is nearer than the first child. With 100 known, position
        // 103 takes 3 steps; with 5 known, position 2 is left to xml_node_at.
        if (found != places.end() && std::abs(found->second.position - position) < position) {
            node = found->second.node;
            for (int at = found->second.position; node && at < position; ++at)
                node = xml_next_node(node);
            for (int at = found->second.position; node && at > position; --at)
                node = xml_previous_node(node);
        } else {
            node = xml_node_at(parent, position);
        }
        if (node) set(parent, position, node);
        return node;
    }

    // the place of node among parent's children; just_inserted: node was linked after the
    // last place was found, so that place moved one on when node lies before it
    int position_of(TiXmlElement* parent, TiXmlNode* node, bool just_inserted) {
        auto found = places.find(parent);
        const place* known = found != places.end() ? &found->second : nullptr;
        TiXmlNode* back = node;
        TiXmlNode* ahead = node;
        int position = 0;
        // Walks back and ahead together until it meets the known node or the first child. A known
        // node 3 away on either side is thus found after 3 steps; at the first child the steps
        // taken are the position.
        for (int steps = 0;; ++steps) {
            if (known && back == known->node) {
                position = known->position + steps;
                break;
            }
            if (known && ahead && ahead == known->node) {
                // With 10 known and a new node two before it, the known node now stands at 11, so
                // the new one is at 10 + 1 - 2 = 9.
                position = known->position + (just_inserted ? 1 : 0) - steps;
                break;
            }
            TiXmlNode* previous = xml_previous_node(back);
            if (!previous) {
                position = steps;
                break;
            }
            back = previous;
            if (ahead) ahead = xml_next_node(ahead);
        }
        set(parent, position, node);
        return position;
    }
};

namespace {

// the places leading from root down to element; false when element is not below root
bool path_of(command_history::cursor& places, TiXmlElement* root, TiXmlElement* element,
             std::vector<int>& path) {
    // An empty path with true stands for the root itself, and resolve gives the root back for it.
    path.clear();
    if (!root || !element) return false;
    for (TiXmlElement* node = element; node != root; node = xml_parent_element(xml_node_of(node))) {
        TiXmlElement* parent = xml_parent_element(xml_node_of(node));
        if (!parent) return false;
        path.push_back(places.position_of(parent, xml_node_of(node), false));
    }
    std::reverse(path.begin(), path.end());
    return true;
}

// the element at the end of path; null when the document no longer has it
TiXmlElement* resolve(command_history::cursor& places, TiXmlElement* root, const std::vector<int>& path) {
    TiXmlElement* element = root;
    for (int position : path) {
        element = xml_node_element(places.node_at(element, position));
        if (!element) return nullptr;
    }
    return element;
}

} // namespace

// At least one step is kept; with a limit of 0, end would drop the step it has just added.
command_history::command_history(size_t limit)
    : limit_(std::max<size_t>(limit, 1)), cursor_(std::make_unique<cursor>()) {}

command_history::~command_history() = default;

void command_history::set_root(TiXmlElement* root) {
    root_ = root;
    cursor_->places.clear();
}

void command_history::begin(const std::string& caption) {
    if (depth_++ > 0) return;
    open_ = std::make_unique<step>();
    open_->caption = caption;
    cursor_->places.clear();
}

// True only when a step was added: not for an inner end, an end without a begin, or a step without
// changes, which also leaves the undone steps in place.
bool command_history::end() {
    if (depth_ == 0) return false;
    if (--depth_ > 0) return false;
    std::unique_ptr<step> done = std::move(open_);
    cursor_->places.clear();
    if (done->changes.empty()) return false;
    // a new step ends the line of undone ones
    steps_.resize(applied_);
    // The saved state was among the undone steps just dropped and cannot be reached again; -1
    // matches no number of applied steps.
    if (saved_ > static_cast<long>(applied_)) saved_ = -1;
    steps_.push_back(std::move(done));
    ++applied_;
    if (steps_.size() > limit_) {
        steps_.erase(steps_.begin());
        --applied_;
        // With the oldest step gone all counts move down by one, so saved after 2 steps becomes 1.
        // Saved at 0 was the state before the dropped step, now out of reach, hence -1.
        saved_ = saved_ > 0 ? saved_ - 1 : -1;
    }
    return true;
}

void command_history::abandon() {
    if (depth_ == 0) return;
    depth_ = 0;
    std::unique_ptr<step> partial = std::move(open_);
    cursor_->places.clear();
    apply(*partial, false, nullptr);
}

void command_history::record(history_change&& item) {
    if (!open_) {
        // a change outside begin/end is a step of its own
        begin("");
        open_->changes.push_back(std::move(item));
        end();
        return;
    }
    open_->changes.push_back(std::move(item));
}

void command_history::inserted(TiXmlElement* element) {
    TiXmlElement* parent = xml_parent_element(xml_node_of(element));
    history_change item;
    if (!parent || !path_of(*cursor_, root_, parent, item.path)) return;
    // The element is already linked, so its own position is the one to store. Nothing is held
    // until undo takes the element out; from then on the change owns it.
    item.position = cursor_->position_of(parent, xml_node_of(element), true);
    item.present = true;
    record(std::move(item));
}

void command_history::remove(TiXmlElement* element) {
    TiXmlElement* parent = xml_parent_element(xml_node_of(element));
    history_change item;
    if (!parent || !path_of(*cursor_, root_, parent, item.path)) return;
    item.position = cursor_->position_of(parent, xml_node_of(element), false);
    TiXmlNode* previous = xml_previous_node(xml_node_of(element));
    item.held = xml_unlink_element(parent, element);
    item.present = false;
    // position_of left the cursor on the element itself, which is now detached. The node before it
    // takes over, so removing a run of neighbours needs no long walks; without one the place is
    // forgotten.
    if (previous)
        cursor_->set(parent, item.position - 1, previous);
    else
        cursor_->forget(parent);
    record(std::move(item));
}

// Outside begin and end each element becomes a step of its own. Repeats and elements that are not
// direct children of parent are ignored.
void command_history::remove(TiXmlElement* parent, const std::vector<TiXmlElement*>& elements) {
    std::vector<int> parent_path;
    if (!parent || elements.empty() || !path_of(*cursor_, root_, parent, parent_path)) return;
    std::unordered_set<TiXmlElement*> wanted(elements.begin(), elements.end());
    std::vector<std::pair<int, TiXmlElement*>> places;
    int position = 0;
    for (TiXmlNode* node = xml_first_node(parent); node; node = xml_next_node(node), ++position) {
        TiXmlElement* element = xml_node_element(node);
        if (element && wanted.count(element)) places.emplace_back(position, element);
    }
    cursor_->forget(parent);
    // the last first: the places of those before do not move
    for (auto place = places.rbegin(); place != places.rend(); ++place) {
        // Children 2, 5 and 7 go in the order 7, 5, 2. Undo puts them back as 2, 5, 7, and each
        // position is right because those before it are already filled.
        history_change item;
        item.path = parent_path;
        item.position = place->first;
        item.held = xml_unlink_element(parent, place->second);
        item.present = false;
        record(std::move(item));
    }
}

void command_history::replaced(TiXmlElement* element, TiXmlElement* before) {
    TiXmlElement* parent = xml_parent_element(xml_node_of(element));
    history_change item;
    item.held = before; // destroyed with item when nothing is recorded
    if (!parent || !before || xml_same_tree(element, before)) return;
    if (!path_of(*cursor_, root_, parent, item.path)) return;
    item.position = cursor_->position_of(parent, xml_node_of(element), false);
    item.present = true;
    record(std::move(item));
}

void command_history::set_attr(TiXmlElement* element, const char* name, const char* value) {
    if (!element || !name) return;
    if (!value) value = "";
    const char* old = xml_attr(element, name);
    if (old && std::string(old) == value) return;
    history_change item;
    item.subtree = false;
    item.name = name;
    if (old) item.held_value = std::string(old);
    item.position = xml_attr_position(element, name);
    // The path is found first, but an element outside the root is changed all the same, only
    // without a record.
    bool below_root = path_of(*cursor_, root_, element, item.path);
    xml_set_attr(element, name, value);
    if (below_root) record(std::move(item));
}

void command_history::remove_attr(TiXmlElement* element, const char* name) {
    if (!element || !name) return;
    const char* old = xml_attr(element, name);
    if (!old) return;
    history_change item;
    item.subtree = false;
    item.name = name;
    item.held_value = std::string(old);
    item.position = xml_attr_position(element, name);
    bool below_root = path_of(*cursor_, root_, element, item.path);
    xml_remove_attr(element, name);
    if (below_root) record(std::move(item));
}

void command_history::apply(step& item, bool forward, history_effect* effect) {
    cursor_->places.clear();
    size_t count = item.changes.size();
    for (size_t i = 0; i < count; ++i) {
        // Undo runs backwards because a position was taken with the earlier changes of the step
        // done and the later ones not yet.
        history_change& one = item.changes[forward ? i : count - 1 - i];
        if (!one.subtree) {
            TiXmlElement* element = resolve(*cursor_, root_, one.path);
            if (!element) continue;
            const char* now = xml_attr(element, one.name.c_str());
            // Copied before the write, then stored in the change. With "5" in the document and "3"
            // held, undo writes "3" and holds "5", and redo swaps them again; the attribute's
            // position travels along.
            std::optional<std::string> current;
            if (now) current = std::string(now);
            int current_position = xml_attr_position(element, one.name.c_str());
            if (one.held_value)
                xml_set_attr_at(element, one.name.c_str(), one.held_value->c_str(), one.position);
            else
                xml_remove_attr(element, one.name.c_str());
            one.held_value = std::move(current);
            one.position = current_position;
            if (effect) effect->attributes.push_back(element);
            continue;
        }
        TiXmlElement* parent = resolve(*cursor_, root_, one.path);
        if (!parent) continue;
        TiXmlElement* taken = nullptr;
        TiXmlNode* following = nullptr;
        TiXmlNode* previous = nullptr;
        if (one.present) {
            TiXmlNode* node = cursor_->node_at(parent, one.position);
            taken = xml_node_element(node);
            if (!taken) continue; // the document is not as the step left it: touch nothing
            // Both neighbours are read before the unlinking cuts the element off from them;
            // following marks where the held element goes in.
            following = xml_next_node(node);
            previous = xml_previous_node(node);
            xml_unlink_element(parent, taken);
        } else {
            // The node now at this position will come after the element put back. None there means
            // the place is at the end.
            following = cursor_->node_at(parent, one.position);
            if (following)
                previous = xml_previous_node(following);
            else if (one.position > 0)
                previous = cursor_->node_at(parent, one.position - 1);
        }
        TiXmlElement* put_in = one.held;
        if (put_in) xml_link_element(parent, following, put_in);
        if (put_in)
            cursor_->set(parent, one.position, xml_node_of(put_in));
        else if (previous)
            cursor_->set(parent, one.position - 1, previous);
        else
            cursor_->forget(parent);
        // The sides trade places: an inserted element is absent and held after undo, then present
        // with nothing held after redo. The effect only shows taken to the caller; the change owns
        // it.
        one.held = taken;
        one.present = put_in != nullptr;
        if (effect) effect->subtrees.push_back(history_effect::moved{parent, one.position, taken, put_in});
    }
    cursor_->places.clear();
}

bool command_history::can_undo() const {
    // Nothing is undone while a step is open, since its changes lie on top of the applied ones.
    return applied_ > 0 && depth_ == 0;
}

bool command_history::can_redo() const {
    return applied_ < steps_.size() && depth_ == 0;
}

std::string command_history::undo_caption() const {
    return can_undo() ? steps_[applied_ - 1]->caption : std::string();
}

std::string command_history::redo_caption() const {
    return can_redo() ? steps_[applied_]->caption : std::string();
}

bool command_history::undo(history_effect* effect) {
    if (!can_undo()) return false;
    // Lowered before the swap, while redo raises it afterwards, so both use the same index:
    // undoing from 3 takes steps_[2], which is also the next to redo.
    --applied_;
    apply(*steps_[applied_], false, effect);
    return true;
}

bool command_history::redo(history_effect* effect) {
    if (!can_redo()) return false;
    apply(*steps_[applied_], true, effect);
    ++applied_;
    return true;
}

void command_history::mark_saved() {
    saved_ = static_cast<long>(applied_);
}

bool command_history::at_saved() const {
    return saved_ == static_cast<long>(applied_);
}

void command_history::clear() {
    steps_.clear();
    applied_ = 0;
    saved_ = 0;
    depth_ = 0;
    // An open step is dropped without taking its changes back, unlike in abandon.
    open_.reset();
    cursor_->places.clear();
}

size_t command_history::redo_count() const {
    return steps_.size() - applied_;
}
