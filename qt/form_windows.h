#pragma once
// The Qt windows and widgets that a drawn form is made of. They only pass their events on:
// what a key or a close request means is decided by the form's view (qt/form_view).

#include "ui/form.h"

#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <string>

// a dialog whose Escape and close box go through the form's logic instead of rejecting
class FormDialog : public QDialog {
    Q_OBJECT
public:
    explicit FormDialog(QWidget* parent = nullptr);

    // a key that no control took; true when it was used up
    std::function<bool(QKeyEvent* event)> keyHandler;
    // the user asks to close the dialog (close box, or Escape that nothing took)
    std::function<void()> closeHandler;

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

// the main window: closing asks the form's logic first
class FormMainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit FormMainWindow(QWidget* parent = nullptr);

    std::function<bool(QKeyEvent* event)> keyHandler;
    // true lets the window close
    std::function<bool()> closeHandler;
    // the local files dropped on the window; the window takes drops while it is set
    std::function<void(const QStringList& paths)> dropHandler;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

// an Image control: a registered picture drawn at a fixed size
class PictureWidget : public QWidget {
    Q_OBJECT
public:
    explicit PictureWidget(const Image& image, QWidget* parent = nullptr);

    void setPicture(const std::string& name);
    const std::string& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Image& image_;
    std::string picture_;
};

// a one-line label that cuts a caption too wide for it in its middle, so that both ends of
// a path stay readable; it asks for the room of a few characters only, so a long caption
// never widens its window
class ElidingLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidingLabel(QWidget* parent = nullptr);

    // the whole caption; text() is what is shown
    void setFullText(const QString& text);
    const QString& fullText() const { return full_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void elide();
    QString full_;
};

// hands the key presses of a control to a function before the control sees them
class KeyHook : public QObject {
    Q_OBJECT
public:
    KeyHook(std::function<bool(QKeyEvent* event)> handler, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool(QKeyEvent* event)> handler_;
};
