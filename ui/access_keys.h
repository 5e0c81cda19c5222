#pragma once
// The access keys of a window or a menu (the underlined letter that Alt, or the letter
// alone in an open menu, goes to): within one window, and within one menu, no two items
// share a key. Captions are written with "&" before the letter they want ("&Open"; "&&" is
// an ampersand shown); a caption without one, or whose letter an earlier caption of the
// same window already took, gets the first free letter or digit at the start of one of its
// words, else anywhere in it. Applied to the captions as shown, so a translation gets keys
// of its own.

#include <functional>
#include <string>
#include <utility>
#include <vector>

class Form;
struct Control;
struct MenuItem;

// the key a caption is written with, lower case ("o" for "&Open"); "" for none
std::string access_key(const std::string& caption);
// the captions of one window or one menu, in their order, each with a key no other has
// where a letter or digit is left for it; "" and "-" (a separator) stay as they are
std::vector<std::string> with_access_keys(const std::vector<std::string>& captions);

// a caption of a form that takes an access key: a button's, a check box's, the caption of
// a label that names a field (Label::focus_control), or a tab of a page control (tab >= 0)
struct keyed_caption {
    const Control* control = nullptr;
    int tab = -1;
    std::string caption; // as shown, with its key
    // the tab pages (page control and tab, outermost first) that show the caption: Alt and
    // a letter reach only what is shown, so a caption shares no key with the captions of
    // the same pages or of pages around them, while two tabs' pages may use the same letter
    std::vector<std::pair<const Control*, int>> pages;
};
// the keyed captions of a form, as shown: shown gives the text drawn for a caption (its
// translation), then every caption gets its key: the buttons first, then the tabs, then
// the others, each in the layout's order, the captions outside the tab pages before those
// on them; none takes a key of the form's menu bar titles
std::vector<keyed_caption> form_access_keys(const Form& form,
                                            const std::function<std::string(const std::string&)>& shown);
// the captions of the visible items of one menu (or of the menu bar), as shown, with keys
std::vector<std::string> menu_access_keys(const std::vector<MenuItem*>& items,
                                          const std::function<std::string(const std::string&)>& shown);
