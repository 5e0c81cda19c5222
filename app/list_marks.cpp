/*
 * Keeps the findings of the last check and writes them to the station rows and the status text.
 * They come from a check here or, through take, from one made elsewhere, which the next rebuild
 * uses once.
 */
#include "app/list_marks.h"

#include "lib/lib_tr.h"

#include <utility>

list_marks::list_marks(StringGrid& list, const std::unique_ptr<myXMLdocument>& document, std::string& status)
    : list_(list), document_(document), status_(status) {}

void list_marks::take(check_marks&& checked) {
    marks_ = std::move(checked);
    taken_ = true;
}

void list_marks::rebuild() {
    // Without a document taken_ stays set, so findings handed over early wait for the first
    // rebuild that has one.
    if (!document_) return;
    if (!taken_) marks_.rebuild(*document_);
    // Cleared after one use, so the following rebuild checks the document itself.
    taken_ = false;
    show();
    status_ = status_text();
}

void list_marks::update(const std::vector<TiXmlElement*>& touched) {
    if (!document_) return;
    marks_.update(*document_, touched);
    show();
    status_ = status_text();
}

void list_marks::show() {
    for (int row = 1; row < list_.row_count; ++row) {
        TiXmlElement* station = list_.object(row);
        const std::string& errors = marks_.error_note(station);
        // a station with warnings only has a mark of its own
        if (errors.empty())
            list_.set_row_note(row, marks_.warning_note(station), StringGrid::note_kind::warning);
        else
            list_.set_row_note(row, errors);
    }
}

std::string list_marks::status_text() const {
    finding_count count = marks_.count();
    return count.errors + count.warnings == 0
               ? ""
               : ostrel_arg(ostrel_tr("Fmain", "%1 \xE2\x80\x94 F7 to see them"), shown_count_text(count));
}
