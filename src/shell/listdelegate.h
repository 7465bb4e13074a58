#pragma once
// Paints one entry of the world chooser: background, picture, name and date.
#include <QStyledItemDelegate>

class ListDelegate : public QStyledItemDelegate {
public:
    explicit ListDelegate(QObject* parent = nullptr);
    ~ListDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
