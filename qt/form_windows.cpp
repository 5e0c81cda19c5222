/*
 * Passes window events on to std::function hooks that the owner sets, and draws two passive
 * widgets, a picture and a shortened label. A key press reaches a window only after the focused
 * control has left it unused, whereas KeyHook sees it before the control does. Each hook is tested
 * before it is called, and without one the Qt base class handles the event.
 */
#include "qt/form_windows.h"

#include "qt/pictures.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QUrl>
#include <QPainter>

#include <algorithm>

FormDialog::FormDialog(QWidget* parent) : QDialog(parent) {}

// QDialog's own ways of cancelling also end here, so closeHandler covers them too. With a handler
// set the dialog stays open until that handler hides or ends it; a handler that called reject()
// would come straight back here.
void FormDialog::reject() {
    if (closeHandler) {
        closeHandler();
        return;
    }
    QDialog::reject();
}

void FormDialog::keyPressEvent(QKeyEvent* event) {
    if (keyHandler && keyHandler(event)) {
        event->accept();
        return;
    }
    // Escape would reject the dialog behind the form's back: treat it as the close box
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        reject();
        return;
    }
    // QDialog gives Return and Enter to the default button, so keyHandler has to return false for
    // them to get that far.
    QDialog::keyPressEvent(event);
}

void FormDialog::closeEvent(QCloseEvent* event) {
    if (!closeHandler) {
        QDialog::closeEvent(event);
        return;
    }
    // the handler hides or ends the dialog itself when the form lets it go
    event->ignore();
    closeHandler();
}

FormMainWindow::FormMainWindow(QWidget* parent) : QMainWindow(parent) {}

void FormMainWindow::keyPressEvent(QKeyEvent* event) {
    if (keyHandler && keyHandler(event)) {
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void FormMainWindow::closeEvent(QCloseEvent* event) {
    // Unlike the dialog's handler, this one only answers: false keeps the window open, true lets
    // Qt close it.
    if (closeHandler && !closeHandler()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void FormMainWindow::dragEnterEvent(QDragEnterEvent* event) {
    // the form's logic decides what to do with what is dropped; here only files count
    if (dropHandler && event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
        return;
    }
    QMainWindow::dragEnterEvent(event);
}

void FormMainWindow::dropEvent(QDropEvent* event) {
    if (!dropHandler || !event->mimeData()->hasUrls()) {
        QMainWindow::dropEvent(event);
        return;
    }
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls()) {
        // Web links are left out, so a drop of nothing but links still calls dropHandler, with an
        // empty list.
        if (url.isLocalFile()) paths << url.toLocalFile();
    }
    event->acceptProposedAction();
    dropHandler(paths);
}

// The image is kept by reference and must outlive the widget.
PictureWidget::PictureWidget(const Image& image, QWidget* parent) : QWidget(parent), image_(image) {}

void PictureWidget::setPicture(const std::string& name) {
    if (name == picture_) return;
    picture_ = name;
    update();
}

void PictureWidget::paintEvent(QPaintEvent*) {
    const picture_painter* painter_function = find_picture(picture_);
    // A name with no registered picture leaves the widget blank.
    if (!painter_function) return;
    QPainter painter(this);
    (*painter_function)(painter, rect(), image_);
}

ElidingLabel::ElidingLabel(QWidget* parent) : QLabel(parent) {
    // Plain text keeps a caption with angle brackets from being read as markup.
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void ElidingLabel::setFullText(const QString& text) {
    if (text == full_) return;
    full_ = text;
    elide();
}

QSize ElidingLabel::sizeHint() const {
    return minimumSizeHint();
}

QSize ElidingLabel::minimumSizeHint() const {
    // room for the start and the end of a name around the ellipsis
    const QMargins margins = contentsMargins();
    // With an M 12 pixels wide and no margins this asks for about 120 pixels, whatever the
    // caption's length.
    return QSize(fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMMMMM")) + margins.left() +
                     margins.right(),
                 fontMetrics().height() + margins.top() + margins.bottom());
}

void ElidingLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    elide();
}

void ElidingLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // A new font changes the text's width without any resize, so the cut is worked out again.
    if (event->type() == QEvent::FontChange) elide();
}

void ElidingLabel::elide() {
    const QString shown =
        fontMetrics().elidedText(full_, Qt::ElideMiddle, std::max(contentsRect().width(), 0));
    // setText can trigger a new layout and so another resize; skipping equal text stops that loop.
    if (text() != shown) setText(shown);
}

KeyHook::KeyHook(std::function<bool(QKeyEvent* event)> handler, QObject* parent)
    : QObject(parent), handler_(std::move(handler)) {}

bool KeyHook::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && handler_) {
        // Returning true ends the event here, and the watched control never receives the key.
        if (handler_(static_cast<QKeyEvent*>(event))) return true;
    }
    return QObject::eventFilter(watched, event);
}
