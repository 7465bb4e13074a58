// The world list delegate, painted into an image.
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QtTest>

#include "app/constants.h"
#include "shell/listdelegate.h"

namespace {

const QSize kEntry(124, 72);
// A list in list mode gives each entry the viewport's whole width.
const QSize kRow(400, 72);

// Paints the entry of `row` of a four-row model into an image of one entry.
QImage paintEntry(int row, QStyle::State state, const QString& picture, const QString& name = "Name") {
    QStandardItemModel model(4, 1);
    const QModelIndex index = model.index(row, 0);
    model.setData(index, picture, Qt::DecorationRole);
    model.setData(index, name, Qt::DisplayRole);
    model.setData(index, "1/2/24 3:04 PM", Qt::UserRole + 1);

    QImage image(kRow, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QStyleOptionViewItem option;
    option.rect = QRect(QPoint(0, 0), kRow);
    option.state = QStyle::State_Enabled | state;
    ListDelegate delegate;
    QPainter painter(&image);
    delegate.paint(&painter, option, index);
    painter.end();
    return image;
}

// First column, from the left edge, in the name's band that holds a pixel which is
// not the background.
int firstInkColumn(const QImage& image, QRgb background, int fromX) {
    for (int x = fromX; x < image.width(); ++x)
        for (int y = 10; y < 30; ++y)
            if (image.pixel(x, y) != background) return x;
    return -1;
}

}  // namespace

class ListDelegateTest : public QObject {
    Q_OBJECT

private slots:
    void sizeHintIsFixed() {
        ListDelegate delegate;
        QStandardItemModel model(2, 1);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 500, 300);
        QCOMPARE(delegate.sizeHint(option, model.index(0, 0)), kEntry);
        model.setData(model.index(1, 0), QString(200, 'W'));
        QCOMPARE(delegate.sizeHint(QStyleOptionViewItem(), model.index(1, 0)), kEntry);
    }

    void background_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("state");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("even row") << 0 << int(QStyle::State_None) << QColor(55, 55, 55);
        QTest::newRow("odd row") << 1 << int(QStyle::State_None) << QColor(72, 73, 74);
        QTest::newRow("third row is even") << 2 << int(QStyle::State_None) << QColor(55, 55, 55);
        QTest::newRow("hovered") << 1 << int(QStyle::State_MouseOver) << QColor(90, 91, 92);
        QTest::newRow("selected") << 0 << int(QStyle::State_Selected) << QColor(138, 182, 222);
        QTest::newRow("selected wins over hovered")
            << 1 << int(QStyle::State_Selected | QStyle::State_MouseOver) << QColor(138, 182, 222);
    }

    void background() {
        QFETCH(int, row);
        QFETCH(int, state);
        QFETCH(QColor, expected);
        const QImage image = paintEntry(row, QStyle::State(state), QString());
        // Corners lie outside the text, so they show the background alone, with no
        // outline of another colour.
        for (const QPoint& p : {QPoint(0, 0), QPoint(399, 0), QPoint(0, 71), QPoint(399, 71), QPoint(60, 36)})
            QCOMPARE(QColor(image.pixel(p)), expected);
    }

    void nameStartsAfterPicture() {
        const QRgb background = qRgb(55, 55, 55);
        const QImage withPicture = paintEntry(0, QStyle::State_None, worldIconFallback, "Wide World");
        // The 400x225 picture is drawn 64 high and about 113 wide, left-aligned and
        // centred: rows 4..67 from x 4.
        QVERIFY(withPicture.pixel(4, 36) != background);
        QVERIFY(withPicture.pixel(115, 36) != background);
        QCOMPARE(withPicture.pixel(60, 2), background);
        QCOMPARE(withPicture.pixel(60, 69), background);
        QCOMPARE(withPicture.pixel(120, 36), background);
        const int nameWith = firstInkColumn(withPicture, background, 118);
        QVERIFY2(nameWith >= 124 && nameWith < 132, qPrintable(QString::number(nameWith)));

        const QImage noPicture = paintEntry(0, QStyle::State_None, QString(), "Wide World");
        const int nameWithout = firstInkColumn(noPicture, background, 0);
        QVERIFY2(nameWithout >= 10 && nameWithout < 18, qPrintable(QString::number(nameWithout)));
    }

    // The name must stand out from its background, selected or not: the light
    // text once vanished on the light selection colour.
    void nameContrast_data() {
        QTest::addColumn<int>("state");
        QTest::newRow("plain") << int(QStyle::State_None);
        QTest::newRow("selected") << int(QStyle::State_Selected);
    }

    void nameContrast() {
        QFETCH(int, state);
        const QImage image = paintEntry(0, QStyle::State(state), QString(), "Wide World 5");
        const QColor background(image.pixel(399, 0));
        int best = 0;
        for (int x = 10; x < 200; ++x)
            for (int y = 10; y < 30; ++y)
                best = std::max(best, std::abs(qGray(image.pixel(x, y)) - qGray(background.rgb())));
        QVERIFY2(best >= 100, qPrintable(QString::number(best)));
    }

    void longNameIsCutAtTheTextArea() {
        const QRgb background = qRgb(55, 55, 55);
        const QImage image = paintEntry(0, QStyle::State_None, QString(), QString(80, 'W'));
        // Right inset 10: the last ten columns of the name band stay clear.
        QVERIFY(firstInkColumn(image, background, 300) >= 0);
        for (int x = 390; x < 400; ++x)
            for (int y = 10; y < 30; ++y) QCOMPARE(image.pixel(x, y), background);
    }
};

QObject* makeListDelegateTest() {
    return new ListDelegateTest;
}

#include "list_delegate_test.moc"
