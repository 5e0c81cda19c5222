// The pictures that Image controls name, and their drawing into a form.
#include "qt/form_view.h"
#include "qt/pictures.h"
#include "qt_test_support.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

class tst_Pictures : public QObject {
    Q_OBJECT
private slots:
    void bannerIsAlwaysThere();
    void imageControlDrawsItsPicture();
};

void tst_Pictures::bannerIsAlwaysThere() {
    QVERIFY(find_picture("banner"));
    QVERIFY(!find_picture("no such picture"));

    QImage image(700, 200, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    Image banner("Image1");
    (*find_picture("banner"))(painter, image.rect(), banner);
    painter.end();
    // drawn across the whole area: no corner is left as it was
    QVERIFY(image.pixel(0, 0) != qRgb(0, 0, 0));
    QVERIFY(image.pixel(699, 199) != qRgb(0, 0, 0));
    QVERIFY(image.save(screenshot_folder() + QStringLiteral("/banner.png")));
}

void tst_Pictures::imageControlDrawsItsPicture() {
    // a picture reads its Image model when it draws, as a diagram reads its proportion
    struct DiagramForm : Form {
        Image Image1{"Image1"};
        DiagramForm() : Form("Fdiagram") {
            Image1.picture = "test_fill";
            Image1.width = 40;
            Image1.height = 20;
            Image1.proportion = 1.0;
            place(Image1, nullptr, 0, 0);
        }
    } form;
    register_picture("test_fill", [](QPainter& painter, const QRect& area, const Image& drawn) {
        painter.fillRect(area, drawn.proportion > 0.5 ? Qt::red : Qt::blue);
    });
    FormView view(form);
    QWidget* picture = view.widget(form.Image1);
    QCOMPARE(picture->size(), QSize(40, 20));
    QCOMPARE(picture->grab().toImage().pixelColor(20, 10), QColor(Qt::red));
    form.Image1.proportion = 0.0;
    view.refresh();
    QCOMPARE(picture->grab().toImage().pixelColor(20, 10), QColor(Qt::blue));

    register_picture("test_fill", nullptr);
    QVERIFY(!find_picture("test_fill"));
}

QTEST_MAIN(tst_Pictures)
#include "tst_pictures.moc"
