/*
 * Lists the worlds found in a set of folders and reports the user's choice through signals. The
 * constructor builds the form, fits the window, connects the signals and has fillList scan the
 * folders. Each list entry carries its picture path, name, date and folder as strings under item
 * roles, which ListDelegate reads when painting and itemChosen reads when a world is picked.
 * Choosing and cancelling both end in close(), and closeEvent then announces that the chooser is
 * going away.
 */
#include "shell/worldchooser.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>

#include "app/constants.h"
#include "app/language.h"
#include "app/screenfit.h"
#include "engine/world_locations.h"
#include "shell/listdelegate.h"

namespace {

// The # selectors match the object names given in setupUi, so a widget renamed there loses its
// styling. The text is converted with fromLatin1.
const char* const kStyleSheet =
    "#dialog_worldChooser { background-color: #48494a; }\n"
    "#worldList { font-family: \"Mojangles\"; font-size: 10pt; }\n"
    "#cancelButton { font-family: 'Mojangles'; font-size: 12pt; border-radius: 2px; border: 2px solid #5a5b5c; "
    "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(125, 125, 125, 255), "
    "stop:1 rgba(100, 100, 100, 255)); color: #cccccc; margin-top: 4px; margin-bottom: 4px; height: 48px; "
    "min-height: 48px; }\n"
    "#cancelButton:hover { border: 2px solid #e3e3e5; color: #FFFFFF; }\n"
    "#cancelButton:focus { border: 2px solid #cccccc; color: #cccccc; }\n"
    "QListView { background-color: #5a5b5c; border-top: 1px solid #373737; border-left: 1px solid #373737; "
    "border-bottom: 1px solid #d0d1d4; border-right: 1px solid #d0d1d4; }\n";

// Goes through wide strings on Windows, where a narrow path would be read in the system code page
// and lose characters outside it. Elsewhere the bytes are UTF-8.
std::filesystem::path toPath(const QString& text) {
#ifdef _WIN32
    return std::filesystem::path(text.toStdWString());
#else
    return std::filesystem::u8path(text.toStdString());
#endif
}

// The reverse of toPath. On Windows C:\Worlds\abc comes back as C:/Worlds/abc, so code that joins
// with "/" never mixes separators.
QString fromPath(const std::filesystem::path& path) {
#ifdef _WIN32
    return QDir::fromNativeSeparators(QString::fromStdWString(path.wstring()));
#else
    return QString::fromStdString(path.u8string());
#endif
}

// Really opens the file, so one that exists but may not be read counts as unreadable too. The
// QFile closes itself on return.
bool canRead(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

}  // namespace

void Ui_dialog_worldChooser::setupUi(QDialog* dialog) {
    if (dialog->objectName().isEmpty()) dialog->setObjectName(QStringLiteral("dialog_worldChooser"));
    dialog->resize(600, 800);
    // Shrinks to small screens; the list scrolls and Cancel stays in view.
    dialog->setMinimumSize(QSize(360, 300));
    dialog->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    dialog->setWindowIcon(QIcon(QStringLiteral(":/Corvane/Resources/icons/minecraft2.png")));
    dialog->setWindowOpacity(1.0);
    dialog->setStyleSheet(QString::fromLatin1(kStyleSheet));

    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    // Created without a parent; the addLayout call below hands it to verticalLayout.
    hboxLayout = new QHBoxLayout();
    hboxLayout->setSpacing(6);
    hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    hboxLayout->setContentsMargins(0, 0, 0, 0);

    worldList = new QListWidget(dialog);
    worldList->setObjectName(QStringLiteral("worldList"));
    QFont listFont(QStringLiteral("Mojangles"));
    listFont.setPointSize(10);
    worldList->setFont(listFont);
    worldList->viewport()->setCursor(QCursor(Qt::PointingHandCursor));
    worldList->setStyleSheet(QString());
    worldList->setFrameShape(QFrame::NoFrame);
    worldList->setFrameShadow(QFrame::Plain);
    worldList->setLineWidth(0);
    worldList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    worldList->setTabKeyNavigation(true);
    worldList->setDropIndicatorShown(false);
    worldList->setDefaultDropAction(Qt::IgnoreAction);
    worldList->setAlternatingRowColors(true);
    worldList->setIconSize(QSize(100, 50));
    worldList->setTextElideMode(Qt::ElideRight);
    worldList->setMovement(QListView::Static);
    worldList->setViewMode(QListView::ListMode);
    worldList->setModelColumn(0);
    // Holds because ListDelegate::sizeHint gives the same size for every entry. A delegate with
    // varying heights would need this off.
    worldList->setUniformItemSizes(true);
    worldList->setWordWrap(true);
    // Keeps the rows in the order scanWorlds returned them, which the preselection of row 0 in
    // fillList relies on.
    worldList->setSortingEnabled(false);
    hboxLayout->addWidget(worldList);
    verticalLayout->addLayout(hboxLayout);

    cancelButton = new QPushButton(dialog);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    // Not the dialog's default: Enter in the list opens the world instead. The
    // button still takes Enter while it has the focus itself.
    cancelButton->setAutoDefault(false);
    verticalLayout->addWidget(cancelButton);

    // Comes last because it sets the text of cancelButton, which must exist by then.
    retranslateUi(dialog);
}

void Ui_dialog_worldChooser::retranslateUi(QDialog* dialog) {
    dialog->setWindowTitle(QCoreApplication::translate("dialog_worldChooser", "Choose Minecraft World..."));
    cancelButton->setText(QCoreApplication::translate("dialog_worldChooser", "Cancel"));
}

QStringList worldChooserLocations() {
    QStringList result;
    for (const std::filesystem::path& p : existingWorldLocations()) result << fromPath(p);
    return result;
}

QString firstKnownWorldLocation() {
    const std::vector<std::filesystem::path> known = knownWorldLocations();
    return known.empty() ? QString() : fromPath(known.front());
}

worldChooser::worldChooser(QWidget* parent) : worldChooser(worldChooserLocations(), parent) {}

worldChooser::worldChooser(const QStringList& locations, QWidget* parent) : QDialog(parent) {
    ui.setupUi(this);
    // Must follow setupUi, whose resize to 600 by 800 would otherwise undo the fitted size.
    fitWindowToScreen(this);
    connect(ui.cancelButton, &QPushButton::clicked, this, &worldChooser::reject);
    // itemClicked passes the item, but itemChosen takes no argument and asks the list for its
    // current one, so a click and Enter share one path.
    connect(ui.worldList, &QListWidget::itemClicked, this, &worldChooser::itemChosen);
    fillList(locations);
}

worldChooser::~worldChooser() = default;

// Appends without clearing, so a second call would list the worlds twice.
void worldChooser::fillList(const QStringList& locations) {
    std::vector<std::filesystem::path> paths;
    for (const QString& location : locations) paths.push_back(toPath(location));
    const std::vector<WorldInfo> worlds = scanWorlds(paths);

    ui.worldList->setIconSize(QSize(100, 50));
    // The system's way of writing dates, or the chosen language's when it is another.
    const QLocale locale = currentLanguage().isEmpty() ? QLocale::system() : uiLocale();

    for (const WorldInfo& world : worlds) {
        const QString folder = fromPath(world.folder);
        qDebug().noquote() << QStringLiteral("Working on ") + folder + QLatin1Char('/') + levelNameFile;

        QString picture = world.icon.empty() ? worldIconFallback : fromPath(world.icon);
        // Also catches an icon the scan reported but that cannot be opened now.
        if (!canRead(picture)) picture = worldIconFallback;
        // A backup reuses this text as %2 below. Name and date go in through a single arg call, so
        // a "%2" inside a world's name is not taken for a placeholder.
        QString dateText = locale.toString(QDateTime::fromSecsSinceEpoch(world.modified), QLocale::ShortFormat);
        // A backup looks like one: whose copy it is, beside its date.
        if (!world.backupOf.empty())
            //: In the world list, under a backup: %1 is the world it copies, %2 when it was made.
            dateText = QCoreApplication::translate("worldChooser", "Backup of %1, %2")
                           .arg(QString::fromUtf8(world.backupOf.data(), int(world.backupOf.size())), dateText);

        auto* item = new QListWidgetItem();
        // Stored as a path, not a QIcon: ListDelegate::paint calls toString() on this role and
        // loads the picture itself.
        item->setData(Qt::DecorationRole, picture);
        item->setData(Qt::DisplayRole, QString::fromUtf8(world.name.data(), int(world.name.size())));
        item->setData(worldDateRole, dateText);
        item->setData(worldFolderRole, folder);
        // The list takes ownership of the item here.
        ui.worldList->addItem(item);
    }

    if (ui.worldList->count() > 0) {
        Qt::WindowFlags flags = windowFlags();
        flags &= ~(Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowContextHelpButtonHint);
        flags |= Qt::CustomizeWindowHint;
        // setWindowFlags hides a window that is already showing. Here it runs from the
        // constructor, before anyone can have shown the dialog.
        setWindowFlags(flags);
    }
    // setItemDelegate does not take ownership; the list as parent is what deletes the delegate.
    ui.worldList->setItemDelegate(new ListDelegate(ui.worldList));
    // The newest world is selected from the start: Enter opens it, and the first
    // Down goes to the second row, not past it.
    if (ui.worldList->count() > 0) ui.worldList->setCurrentRow(0);
}

void worldChooser::itemChosen() {
    QListWidgetItem* item = ui.worldList->currentItem();
    if (item == nullptr) return;
    // Sent before close(), so listeners get the folder before closingChooserWindow arrives.
    emit loadWorldSignal(item->data(worldFolderRole).toString());
    close();
}

// Cancel and Escape both arrive here. QDialog::reject is not called, so callers should listen for
// closingChooserWindow, not for rejected() or finished().
void worldChooser::reject() {
    emit closingChooserWindow();
    close();
}

void worldChooser::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (ui.worldList->currentItem() != nullptr && ui.worldList->currentItem()->isSelected()) itemChosen();
        // Accepted even when nothing was selected, so Enter goes no further.
        event->accept();
        return;
    }
    // Other keys keep QDialog's handling, including Escape, which calls reject().
    QDialog::keyPressEvent(event);
}

// Does not pass the event to QDialog::closeEvent, which would call reject() and from there close()
// again.
void worldChooser::closeEvent(QCloseEvent* event) {
    emit closingChooserWindow();
    event->accept();
}
