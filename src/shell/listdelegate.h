#pragma once
// Paints one entry of the world chooser: background, picture, name and date.
#include <QStyledItemDelegate>

// What an entry of the world list holds besides its name (Qt::DisplayRole) and
// the path of its picture (Qt::DecorationRole).
constexpr int worldDateRole = Qt::UserRole + 1;    // last played, as shown
constexpr int worldFolderRole = Qt::UserRole + 3;  // the folder a click opens

class ListDelegate : public QStyledItemDelegate {
public:
    explicit ListDelegate(QObject* parent = nullptr);
    ~ListDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
