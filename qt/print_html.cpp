// Printing a page of HTML through the system's print dialog (Qt Print Support), which
// also offers a PDF file.
#include "qt/print_html.h"
#include "qt/qt_platform.h"
#include "qt/text_convert.h"
#include "qt/translation.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

namespace {

// the rules added for print, at the end of the page's own style sheet (where they win over
// its rules): the engine breaks a cell's text anywhere once the columns' widest words do not
// fit side by side, so the page's and the cells' margins give room back, and a cell of a
// short value keeps it on one line
const char print_rules[] = "body{margin:0}table{margin:0}"
                           "table.stations th,table.stations td{padding:1px 3px}"
                           "td.id,td.phone,td.n{white-space:nowrap}\n";

// a cell of long text (a description): a share of the width of its own, as the engine knows
// widths only from the width attribute
const char long_text_cell[] = "<td class=\"t\">";
const char long_text_cell_printed[] = "<td class=\"t\" width=\"14%\">";

} // namespace

bool html_has_wide_table(const std::string& html) {
    for (size_t row = html.find("<tr"); row != std::string::npos; row = html.find("<tr", row + 3)) {
        size_t end = html.find("</tr>", row);
        if (end == std::string::npos) end = html.size();
        int cells = 0;
        for (size_t at = html.find("<t", row + 3); at < end && at + 3 < html.size();
             at = html.find("<t", at + 2)) {
            const char kind = html[at + 2], next = html[at + 3];
            if ((kind == 'd' || kind == 'h') && (next == '>' || next == ' ')) ++cells;
        }
        if (cells >= 10) return true;
    }
    return false;
}

void set_print_html(QTextDocument& document, const std::string& html) {
    QString page = QString::fromUtf8(html.data(), static_cast<qsizetype>(html.size()));
    const qsizetype sheet_end = page.indexOf(QLatin1String("</style>"), 0, Qt::CaseInsensitive);
    if (sheet_end >= 0)
        page.insert(sheet_end, QLatin1String(print_rules));
    else
        page.prepend(QLatin1String("<style>") + QLatin1String(print_rules) + QLatin1String("</style>"));
    page.replace(QLatin1String(long_text_cell), QLatin1String(long_text_cell_printed));
    // the page's own rules for print (a smaller type for the table of stations)
    document.setMetaInformation(QTextDocument::CssMedia, QStringLiteral("print"));
    document.setHtml(page);
}

bool QtPlatform::print_html(const std::string& title, const std::string& html, std::string& pdf_file) {
    pdf_file.clear();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromUtf8(title.c_str()));
    // a setup's report: printed to a file, it goes beside the setup, with its name
    const QFileInfo setup(file_path_text(title));
    if (setup.isAbsolute()) {
        printer.setDocName(setup.fileName());
        printer.setOutputFileName(setup.absolutePath() + QLatin1Char('/') + setup.completeBaseName() +
                                  QStringLiteral(".pdf"));
    }
    // a wide table is printed across the sheet; the user may still turn it in the dialog
    if (html_has_wide_table(html)) printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&printer, dialog_parent());
    dialog.setWindowTitle(ui_tr("QtPlatform", "Print"));
    if (dialog.exec() != QDialog::Accepted) return false;
    // laying out and drawing the pages of a large setup takes seconds: a thread of its own
    // does it while the window repaints (no Cancel: the pages cannot be taken back half way)
    run_long_work(ui_bytes(ui_tr("QtPlatform", "Printing the report\u2026")), work_cancel::none,
                  [&printer, &html](work_progress&) {
                      QTextDocument document;
                      set_print_html(document, html);
                      document.print(&printer);
                  });
    if (printer.printerState() == QPrinter::Error) {
        show_error("The report could not be printed.");
        return false;
    }
    if (printer.outputFormat() == QPrinter::PdfFormat) pdf_file = file_path_bytes(printer.outputFileName());
    return true;
}
