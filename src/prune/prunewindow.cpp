#include "prune/prunewindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSizePolicy>
#include <QTextCursor>
#include <QVBoxLayout>
#include <QWidget>

#include "app/constants.h"
#include "app/dialogstyle.h"
#include "app/language.h"
#include "app/screenfit.h"


namespace {

const char* const pruneStyleSheet =
    "QMainWindow {\n"
    "  border: none;\n"
    "}\n"
    "QWidget#centralwidget {\n"
    "  background-color: #48494a;\n"
    "  color: #cccccc;\n"
    "  border: none;\n"
    "}\n"
    "QPlainTextEdit#console {\n"
    "  background-color: #313233;\n"
    "  color: #cccccc;\n"
    "  border: none;\n"
    "  font-family: \"Courier\";\n"
    "  padding: 4px;\n"
    "  font-size: 8pt;\n"
    "}\n"
    "QLabel#progressLabel {\n"
    "  color: #e9e9e9;\n"
    "  font-family: \"DejaVu Sans\";\n"
    "  font-size: 9pt;\n"
    "  padding: 2px;\n"
    "}\n"
    "QProgressBar#progressBar {\n"
    "  background-color: #313233;\n"
    "  color: #cccccc;\n"
    "  font-family: \"DejaVu Sans\";\n"
    "  font-size: 9pt;\n"
    "  text-align: center;\n"
    "  border-top: 2px solid #666666;\n"
    "}\n";

}  // namespace

void Ui_pruneWindow::setupUi(QMainWindow* window) {
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("pruneWindow"));
    window->resize(800, 600);
    QSizePolicy expanding(QSizePolicy::Expanding, QSizePolicy::Expanding);
    window->setSizePolicy(expanding);
    window->setWindowIcon(QIcon(QStringLiteral(":/Corvane/Resources/icons/minecraft2.png")));
    // Its message boxes share the look of every other dialog.
    window->setStyleSheet(QString::fromLatin1(pruneStyleSheet) + dialogStyleSheet());

    centralwidget = new QWidget(window);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    centralwidget->setSizePolicy(expanding);
    centralwidget->setAutoFillBackground(false);

    verticalLayout = new QVBoxLayout(centralwidget);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(4);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    console = new QPlainTextEdit(centralwidget);
    console->setObjectName(QStringLiteral("console"));
    console->setEnabled(true);
    console->setSizePolicy(expanding);
    // Small enough for a 1024 x 700 screen, or 1600 x 1000 at 200 %: the label and
    // bar below must stay on screen.
    console->setMinimumSize(QSize(400, 200));
    QFont consoleFont;
    consoleFont.setFamily(QStringLiteral("Courier"));
    consoleFont.setPointSize(8);
    console->setFont(consoleFont);
    console->setContextMenuPolicy(Qt::NoContextMenu);
    console->setAcceptDrops(false);
    console->setInputMethodHints(Qt::ImhNone);
    console->setFrameShape(QFrame::NoFrame);
    console->setFrameShadow(QFrame::Plain);
    console->setLineWidth(1);
    console->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    console->setUndoRedoEnabled(false);
    console->setReadOnly(true);
    console->setTextInteractionFlags(Qt::TextSelectableByMouse);
    console->setCenterOnScroll(false);
    verticalLayout->addWidget(console);

    progressLabel = new QLabel(centralwidget);
    progressLabel->setObjectName(QStringLiteral("progressLabel"));
    verticalLayout->addWidget(progressLabel);

    progressBar = new QProgressBar(centralwidget);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed));
    progressBar->setValue(0);
    progressBar->setAlignment(Qt::AlignCenter);
    progressBar->setInvertedAppearance(false);
    verticalLayout->addWidget(progressBar);

    // A way out that the keyboard reaches too, offered once there is nothing left
    // to wait for.
    auto* buttons = new QHBoxLayout();
    buttons->setContentsMargins(4, 0, 4, 4);
    buttons->addStretch(1);
    closeButton = new QPushButton(centralwidget);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setEnabled(false);
    closeButton->setToolTip(QCoreApplication::translate("pruneWindow", "Close this window (Escape, Ctrl+W); the log is saved"));
    buttons->addWidget(closeButton);
    verticalLayout->addLayout(buttons);
    QObject::connect(closeButton, &QPushButton::clicked, window, &QWidget::close);

    window->setCentralWidget(centralwidget);
    retranslateUi(window);
}

void Ui_pruneWindow::retranslateUi(QMainWindow* window) {
    // The program's name stays as it is in every language.
    window->setWindowTitle(appTitle);
    console->setPlaceholderText(QCoreApplication::translate("pruneWindow", "Trim Started..."));
    progressLabel->setText(QCoreApplication::translate("pruneWindow", "Starting..."));
    closeButton->setText(QCoreApplication::translate("pruneWindow", "&Close"));
}

pruneWindow::pruneWindow(QWidget* /*parent*/) : QMainWindow(nullptr) {
    // The request crosses a signal; registering once lets it be queued too.
    static const int pruneValuesType = qRegisterMetaType<pruneValues>("pruneValues");
    Q_UNUSED(pruneValuesType);
    ui.setupUi(this);
    setWindowTitle(appTitle);
    fitWindowToScreen(this);
    // The task's reports become this window's own signals on the way, queued to
    // this window, and from there its widgets.
    connect(&run_, &backgroundTask::logLine, this, &pruneWindow::sendPLog);
    connect(&run_, &backgroundTask::progress, this, &pruneWindow::sendProgress);
    connect(&run_, &backgroundTask::progressFormat, this, &pruneWindow::sendProgressFormat);
    connect(&run_, &backgroundTask::progressLabel, this, &pruneWindow::sendProgressLabel);
    connect(this, &pruneWindow::sendPLog, this, &pruneWindow::receivePLog);
    connect(this, &pruneWindow::sendProgress, this, &pruneWindow::receiveProgress);
    connect(this, &pruneWindow::sendProgressFormat, this, &pruneWindow::receiveProgressFormat);
    connect(this, &pruneWindow::sendProgressLabel, this, &pruneWindow::receiveProgressLabel);
    connect(&run_, &backgroundTask::finished, this, &pruneWindow::pruneFinished);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &pruneWindow::finishBeforeQuit);
}

// The task reports to this window up to its last line.
pruneWindow::~pruneWindow() { run_.waitForFinished(); }

void pruneWindow::appendPLog(QString line) {
    QString text = ui.console->toPlainText();
    text += line;
    text += QLatin1Char('\n');
    ui.console->setPlainText(text);
    QTextCursor cursor = ui.console->textCursor();
    cursor.movePosition(QTextCursor::End, QTextCursor::MoveAnchor);
    ui.console->setTextCursor(cursor);
    // Follow the tail: ensureCursorVisible() alone stops as soon as the last line
    // touches the viewport, which with some fonts leaves it partly hidden under the
    // document margin, one scroll step short of the end.
    ui.console->ensureCursorVisible();
    QScrollBar* bar = ui.console->verticalScrollBar();
    bar->setValue(bar->maximum());
    qDebug().noquote() << line;
}

void pruneWindow::receivePLog(QString text) {
    appendPLog(text);
}

void pruneWindow::receiveProgress(int progress) {
    ui.progressBar->setValue(progress);
}

void pruneWindow::receiveProgressFormat(QString text) {
    ui.progressBar->setFormat(uiProgressText(text));
}

void pruneWindow::receiveProgressLabel(QString text) {
    ui.progressLabel->setText(uiProgressText(text));
}

void pruneWindow::keyPressEvent(QKeyEvent* event) {
    if (ui.closeButton->isEnabled() &&
        ((event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) ||
         event->matches(QKeySequence::Close) ||
         (event->key() == Qt::Key_W && event->modifiers() == Qt::ControlModifier))) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void pruneWindow::closeEvent(QCloseEvent* event) {
    // Until the closing box, the trim's log and the way back to the world window
    // belong to this window.
    if (running_) {
        event->ignore();
        return;
    }
    // Before the close, so the world window is shown before this one goes: with
    // no window left the program would quit.
    emit closingPruneWindow();
    event->accept();
}
