#include "shell/listdelegate.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPainter>
#include <QPen>

ListDelegate::ListDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

ListDelegate::~ListDelegate() = default;

QSize ListDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return QSize(124, 72);
}

void ListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QRect r = option.rect;
    const QPen textPen(QBrush(QColor(208, 209, 212)), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);

    QColor background;
    if (option.state & QStyle::State_Selected)
        background = QColor(138, 182, 222);
    else if (option.state & QStyle::State_MouseOver)
        background = QColor(90, 91, 92);
    else if (index.row() % 2 == 0)
        background = QColor(55, 55, 55);
    else
        background = QColor(72, 73, 74);

    // No outline: whatever pen the view left on the painter would otherwise draw a
    // frame around the first entry of each pass and not around the others.
    painter->setBrush(QBrush(background, Qt::SolidPattern));
    painter->setPen(Qt::NoPen);
    painter->drawRect(r);
    // Light text on the light selection colour could not be read: the selected
    // entry takes dark text.
    const bool selected = option.state & QStyle::State_Selected;
    painter->setPen(selected ? QPen(QColor(30, 30, 31)) : textPen);

    const QString picture = index.data(Qt::DecorationRole).toString();
    const QString name = index.data(Qt::DisplayRole).toString();
    const QString date = index.data(worldDateRole).toString();
    QIcon icon(picture);
    int textLeft = 10;
    if (!icon.isNull()) {
        const QSize actual = icon.actualSize(r.size(), QIcon::Normal, QIcon::Off);
        const QSize fitted = actual.scaled(120, 64, Qt::KeepAspectRatio);
        icon = QIcon(icon.pixmap(fitted, QIcon::Normal, QIcon::Off));
        icon.paint(painter, r.adjusted(4, 4, -4, -4), Qt::AlignLeft | Qt::AlignVCenter, QIcon::Normal, QIcon::Off);
        textLeft = 124;
    }

    const QRect textArea = r.adjusted(textLeft, 10, -10, -10);
    // A plain font: in the pixel font 5 reads as S, Z as 2 and B as 8, and names
    // and dates are full of them.
    painter->setFont(QFont(QStringLiteral("DejaVu Sans"), 10, 63, false));
    painter->drawText(textArea, Qt::AlignLeft | Qt::AlignTop, name);
    painter->setFont(QFont(QStringLiteral("DejaVu Sans"), 9, 50, false));
    painter->drawText(textArea, Qt::AlignRight | Qt::AlignBottom, date);
}
