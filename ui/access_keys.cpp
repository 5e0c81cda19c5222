/*
 * Gives captions the "&" marks that make Alt and a letter reach them, without using a key twice
 * among captions shown together. with_access_keys does the assignment for one list, in which
 * earlier captions have precedence. menu_access_keys applies it to the menu titles.
 * form_access_keys collects a form's captions, groups them by the tab pages they lie on, and runs
 * the assignment from the outer pages inwards, with the keys already given placed at the head of
 * each list.
 */
#include "ui/access_keys.h"

#include "ui/form.h"
#include "lib/lib_text.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <set>

namespace {

// Tests the ranges directly, so the answer does not depend on the locale and the bytes of a
// multi-byte UTF-8 character are refused.
bool ascii_alnum(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// the place of the key mark ("&" before a character that is not "&"); npos for none
size_t mark_at(const std::string& caption) {
    // A pair "&&" is stepped over whole, so its second half is not taken for a mark: "A && &B"
    // gives 5. An "&" at the very end marks nothing, as no character follows it.
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i; // an ampersand shown
            continue;
        }
        return i;
    }
    return std::string::npos;
}

// the character at i, a whole UTF-8 sequence, lower case when ASCII
std::string key_at(const std::string& caption, size_t i) {
    // The lead byte tells the length of the sequence: 0xC3 gives 2. substr stops at the end of the
    // text if the sequence is cut short. Letters beyond ASCII keep their case, so "Ü" and "ü"
    // count as two keys.
    size_t length = 1;
    const auto lead = static_cast<unsigned char>(caption[i]);
    if (lead >= 0xF0)
        length = 4;
    else if (lead >= 0xE0)
        length = 3;
    else if (lead >= 0xC0)
        length = 2;
    std::string key = caption.substr(i, length);
    if (key.size() == 1) key[0] = ascii_lower(key[0]);
    return key;
}

} // namespace

std::string access_key(const std::string& caption) {
    const size_t at = mark_at(caption);
    return at == std::string::npos ? std::string() : key_at(caption, at + 1);
}

// Returns the captions in the same number and order, which callers rely on to match them up by
// index. Example: "&Save", "&Send", "Sort" become "&Save", "S&end", "S&ort": the first keeps s,
// the second loses its mark and finds e, the third finds o.
std::vector<std::string> with_access_keys(const std::vector<std::string>& captions) {
    std::vector<std::string> shown = captions;
    std::set<std::string> taken;
    std::vector<bool> needs(captions.size(), false);
    // the keys written, first come first served
    for (size_t i = 0; i < shown.size(); ++i) {
        std::string& caption = shown[i];
        if (caption.empty() || caption == "-") continue;
        const size_t at = mark_at(caption);
        if (at != std::string::npos && taken.insert(key_at(caption, at + 1)).second) continue;
        // The key is already taken by an earlier caption. Only the mark goes; the letter after it
        // stays in the text.
        if (at != std::string::npos) caption.erase(at, 1);
        needs[i] = true;
    }
    // then a free letter or digit for the others: a word's first, else any
    for (size_t i = 0; i < shown.size(); ++i) {
        if (!needs[i]) continue;
        std::string& caption = shown[i];
        size_t chosen = std::string::npos;
        // The first pass looks at word starts alone, the second at every letter and digit.
        for (int pass = 0; pass < 2 && chosen == std::string::npos; ++pass) {
            for (size_t k = 0; k < caption.size(); ++k) {
                const auto c = static_cast<unsigned char>(caption[k]);
                if (c == '&') {
                    ++k; // "&&"
                    continue;
                }
                if (!ascii_alnum(c)) continue;
                const bool word_start = k == 0 || !ascii_alnum(static_cast<unsigned char>(caption[k - 1]));
                if (pass == 0 && !word_start) continue;
                if (taken.count(std::string(1, ascii_lower(static_cast<char>(c))))) continue;
                chosen = k;
                break;
            }
        }
        // With every usable character taken, or none in the caption, it is shown without a key.
        if (chosen == std::string::npos) continue;
        taken.insert(std::string(1, ascii_lower(caption[chosen])));
        // The mark goes directly before the letter, so it cannot split a "&&": "R&&D" with r taken
        // becomes "R&&&D", which mark_at reads as a pair and then a mark.
        caption.insert(chosen, 1, '&');
    }
    return shown;
}

std::vector<keyed_caption> form_access_keys(const Form& form,
                                            const std::function<std::string(const std::string&)>& shown) {
    std::map<const Control*, const layout_entry*> entry_of;
    for (const layout_entry& entry : form.layout)
        if (entry.control) entry_of.emplace(entry.control, &entry);
    // the tab pages a control is shown on, outermost first
    auto pages_of = [&entry_of](const Control* control) {
        // Climbs from container to container. Containers that are not page controls add nothing
        // but are climbed through, and inserting at the front turns the inner-to-outer walk into
        // outermost first. An empty result means the control lies on no page.
        std::vector<std::pair<const Control*, int>> pages;
        std::set<const Control*> passed; // a layout that loops ends here
        while (control && passed.insert(control).second) {
            auto found = entry_of.find(control);
            if (found == entry_of.end()) break;
            const Control* container = found->second->container;
            if (dynamic_cast<const PageControl*>(container))
                pages.insert(pages.begin(), {container, found->second->page});
            control = container;
        }
        return pages;
    };

    std::vector<keyed_caption> keyed;
    // Shared by the three loops below, so a control laid out twice is listed once. The order in
    // which they fill keyed is also the precedence within a page.
    std::set<const Control*> seen;
    // the buttons first: OK and Cancel keep their usual letters whatever else the window holds
    for (const layout_entry& entry : form.layout) {
        if (const auto* button = dynamic_cast<const Button*>(entry.control);
            button && seen.insert(button).second)
            keyed.push_back({button, -1, shown(button->caption), pages_of(button)});
    }
    for (const layout_entry& entry : form.layout) {
        if (const auto* pages = dynamic_cast<const PageControl*>(entry.control);
            pages && seen.insert(pages).second) {
            // A tab's caption is filed under the pages that hold the page control, not under its
            // own page, because it stays visible whichever tab is open. The tab's index tells it
            // from other captions, which have -1.
            for (size_t tab = 0; tab < pages->tabs.size(); ++tab)
                keyed.push_back({pages, static_cast<int>(tab), shown(pages->tabs[tab]), pages_of(pages)});
        }
    }
    for (const layout_entry& entry : form.layout) {
        const Control* control = entry.control;
        if (!control || !seen.insert(control).second) continue;
        // A label takes part only when it has a control to hand the focus to.
        if (const auto* check = dynamic_cast<const CheckBox*>(control))
            keyed.push_back({control, -1, shown(check->caption), pages_of(control)});
        else if (const auto* label = dynamic_cast<const Label*>(control); label && label->focus_control)
            keyed.push_back({control, -1, shown(label->caption), pages_of(control)});
    }

    // the captions shown together get their keys together, the outer pages' first: the
    // captions of a page then take the letters those left. Alt and a letter reach the menu
    // bar's titles too, so their keys are taken before any.
    std::map<std::vector<std::pair<const Control*, int>>, std::vector<size_t>> on_pages;
    for (size_t i = 0; i < keyed.size(); ++i)
        on_pages[keyed[i].pages].push_back(i);
    // Pointers to the map's keys stay valid because nothing is added to the map from here on: the
    // lookup by *pages below finds an existing key.
    std::vector<const std::vector<std::pair<const Control*, int>>*> order;
    for (const auto& [pages, items] : on_pages)
        order.push_back(&pages);
    // Fewer pages means further out. Outer groups must be finished first, since the inner ones
    // read their final captions.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto* a, const auto* b) { return a->size() < b->size(); });
    const std::vector<std::string> titles = menu_access_keys(form.menu, shown);
    for (const auto* pages : order) {
        std::vector<std::string> captions = titles;
        // Collects the groups on each shorter chain of enclosing pages, from the form itself down
        // to the page just outside. Sibling pages are not among them, so two tabs may use the same
        // letter. With "&OK" on the form, "Open" on a page becomes "O&pen".
        for (size_t depth = 0; depth < pages->size(); ++depth) {
            auto outer = on_pages.find(std::vector<std::pair<const Control*, int>>(
                pages->begin(), pages->begin() + static_cast<std::ptrdiff_t>(depth)));
            if (outer == on_pages.end()) continue;
            for (size_t i : outer->second)
                captions.push_back(keyed[i].caption);
        }
        // Captions before this index only reserve their keys. Those from it on belong to this
        // group, and they alone are written back.
        const size_t given = captions.size();
        const std::vector<size_t>& items = on_pages[*pages];
        for (size_t i : items)
            captions.push_back(keyed[i].caption);
        captions = with_access_keys(captions);
        for (size_t k = 0; k < items.size(); ++k)
            keyed[items[k]].caption = captions[given + k];
    }
    return keyed;
}

std::vector<std::string> menu_access_keys(const std::vector<MenuItem*>& items,
                                          const std::function<std::string(const std::string&)>& shown) {
    std::vector<std::string> captions;
    // Null, hidden and separator items become empty texts, which take no key but keep the result
    // in step with items.
    for (const MenuItem* item : items)
        captions.push_back(item && item->visible && item->caption != "-" ? shown(item->caption)
                                                                         : std::string());
    return with_access_keys(captions);
}
