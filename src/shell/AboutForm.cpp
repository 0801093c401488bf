/*
 * Builds the About dialog and the clickable label it uses for its two addresses. The constructor
 * creates every control, lays them out in a fixed-size grid with the icon beside a text column,
 * gives each an object name, and then calls Form_Load to fill in the texts from the program's
 * captions. OK, Esc and the window's close button all go to the program's unloadAbout rather than
 * closing the dialog directly. Each link passes its text to the platform's shell opener, and the
 * support link gets a mailto: prefix first.
 */
#include "shell/AboutForm.h"

#include "app/Program.h"
#include "lang/CaptionKeys.h"
#include "platform/ShellOpen.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <utility>

namespace vidora {

const QString AboutForm::kWebAddress = QStringLiteral("https://www.quillmark.example/vidora");
const QString AboutForm::kSupportAddress = QStringLiteral("support@quillmark.example");

namespace {

const QString kTitle = QStringLiteral("Vidora");

}  // namespace

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
    // Plain text so the address is shown exactly as written and is never read as rich text.
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    // Strong focus lets Tab reach the link, so keyPressEvent can raise clicked() from the
    // keyboard.
    setFocusPolicy(Qt::StrongFocus);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    QPalette colours = palette();
    // QLabel draws its text in WindowText, so copying the palette's Link colour into that role is
    // what colours the label as a link.
    colours.setColor(QPalette::WindowText, colours.color(QPalette::Link));
    setPalette(colours);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // The release has to land inside the label, so pressing and then dragging off cancels the
    // click; the base handler runs either way.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
        event->key() == Qt::Key_Space) {
        // Return, Enter and Space are consumed here and never reach QLabel; every other key is
        // passed on.
        Q_EMIT clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

QString aboutVersionNumber() {
    return QStringLiteral("%1.%2.0.%3")
        .arg(VIDORA_VERSION_MAJOR)
        .arg(VIDORA_VERSION_MINOR)
        .arg(VIDORA_VERSION_PATCH);
}

// No parent, so the dialog is a top-level window of its own.
AboutForm::AboutForm(Program& program) : QDialog(nullptr), program_(program) {
    setObjectName(QStringLiteral("AboutForm"));
    // Only a title and a close button, with no minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    picIcon = new QLabel(this);
    // A 64-pixel icon inside a 72-pixel label leaves a margin beside the text.
    picIcon->setPixmap(QApplication::windowIcon().pixmap(64, 64));
    picIcon->setFixedSize(72, 72);
    picIcon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    lblTitle = new QLabel(this);
    QFont titleFont = lblTitle->font();
    // The title is 1.8 times the default size; a 9 pt font becomes 16.2 pt.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.8);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);

    lblVersion = new QLabel(this);
    lblDescription = new QLabel(this);
    lblDescription->setWordWrap(true);
    lblDescription->setMinimumWidth(340);
    for (QLabel* label : {lblTitle, lblVersion, lblDescription})
        label->setTextFormat(Qt::PlainText);

    SCLabel1 = new LinkLabel(this);
    SCLabel1->setText(kWebAddress);
    SCLabel2 = new LinkLabel(this);
    SCLabel2->setText(kSupportAddress);
    connect(SCLabel1, &LinkLabel::clicked, this, &AboutForm::SCLabel1_Click);
    connect(SCLabel2, &LinkLabel::clicked, this, &AboutForm::SCLabel2_Click);

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setDefault(true);
    cmdOK->setMinimumWidth(88);
    connect(cmdOK, &QPushButton::clicked, this, &AboutForm::cmdOK_Click);

    auto* text = new QVBoxLayout;
    text->setSpacing(6);
    text->addWidget(lblTitle);
    text->addWidget(lblVersion);
    text->addSpacing(8);
    text->addWidget(lblDescription);
    text->addSpacing(8);
    text->addWidget(SCLabel1, 0, Qt::AlignLeft);
    text->addWidget(SCLabel2, 0, Qt::AlignLeft);

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(18, 18, 18, 14);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(12);
    grid->addWidget(picIcon, 0, 0, Qt::AlignTop);
    grid->addLayout(text, 0, 1);
    grid->addWidget(rule, 1, 0, 1, 2);
    grid->addWidget(cmdOK, 2, 0, 1, 2, Qt::AlignRight);
    // Fixed to the layout's size hint, so the dialog grows with longer translated texts but cannot
    // be resized by the user.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    // Found by their names: the window keeps its controls to itself.
    const std::pair<QObject*, const char*> names[] = {
        {picIcon, "picIcon"},       {lblTitle, "lblTitle"},
        {lblVersion, "lblVersion"}, {lblDescription, "lblDescription"},
        {SCLabel1, "SCLabel1"},     {SCLabel2, "SCLabel2"},
        {cmdOK, "cmdOK"},
    };
    for (const auto& [object, name] : names) object->setObjectName(QLatin1String(name));

    // Must come last, since Form_Load writes into the controls created above.
    Form_Load();
}

AboutForm::~AboutForm() = default;

void AboutForm::Form_Load() {
    auto text = [this](const Caption& caption) { return program_.caption(caption); };
    setWindowTitle(text(keys::kAboutCaption) + QLatin1Char(' ') + kTitle);
    lblVersion->setText(text(keys::kVersion) + QLatin1Char(' ') + aboutVersionNumber());
    lblTitle->setText(kTitle);
    lblDescription->setText(text(keys::kDescription));
    // Replaces the "&OK" placeholder set at construction with the translated caption.
    cmdOK->setText(text(keys::kOk));
}

void AboutForm::cmdOK_Click() {
    program_.unloadAbout();
}

void AboutForm::reject() {
    // QDialog::reject is not called: the dialog is closed only through the program's unloadAbout.
    program_.unloadAbout();
}

void AboutForm::SCLabel1_Click() {
    // The callback is null, so a link that fails to open is not reported.
    program_.platform().shellOpen->open(SCLabel1->text(), ShellWindow::Normal, nullptr);
}

void AboutForm::SCLabel2_Click() {
    program_.platform().shellOpen->open(QStringLiteral("mailto:") + SCLabel2->text(),
                                        ShellWindow::Normal, nullptr);
}

}  // namespace vidora
