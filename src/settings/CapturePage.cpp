/*
 * Builds the capture settings page, a widget with three groups: how stills are named, their
 * picture format and size, and burst and contact-sheet sizes. fill pushes a CaptureSettings into
 * the controls and shown() reads one back. update keeps the enabled states and the example name in
 * step with the choices. Captions start as the English text and are replaced by the program's
 * language through retranslate. The constructor fills in the defaults, so the page is consistent
 * before any caller fills it.
 */
#include "settings/CapturePage.h"

#include "app/Program.h"
#include "lang/CaptionKeys.h"
#include "settings/NamedControl.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vidora {

namespace {

// The spin box takes its bounds from the given CaptureRange, so fill cannot show a value outside
// it.
QSpinBox* spin(const char* name, CaptureRange range, QWidget* parent) {
    auto* box = named(new QSpinBox(parent), name);
    box->setRange(range.least, range.most);
    return box;
}

// The buddy lets the label's mnemonic move focus to its control.
QLabel* label(const Caption& caption, const char* name, QWidget* buddy, QWidget* parent) {
    auto* shown = named(new QLabel(english(caption), parent), name);
    shown->setBuddy(buddy);
    return shown;
}

}  // namespace

CapturePage::CapturePage(Program& program,
                         std::function<QString(const CaptureSettings&)> exampleName,
                         QWidget* parent)
    : QWidget(parent), program_(program), exampleName_(std::move(exampleName)) {
    setObjectName(QStringLiteral("capturePage"));
    createControls();
    // Runs update too, so nextName and the enabled states match the default settings from the
    // start.
    fill(CaptureSettings{});
}

void CapturePage::createControls() {
    namesFrame = named(new QGroupBox(english(keys::kNamesFrame), this), "namesFrame");
    optSequentialNames =
        named(new QRadioButton(english(keys::kSequentialNames), namesFrame), "optSequentialNames");
    optTemplateNames =
        named(new QRadioButton(english(keys::kTemplateNames), namesFrame), "optTemplateNames");
    nameTemplate = named(new QLineEdit(namesFrame), "nameTemplate");
    nameTemplate->setMinimumWidth(260);
    templateFields =
        named(new QLabel(english(keys::kTemplateFields), namesFrame), "templateFields");
    templateFields->setWordWrap(true);
    nextName = named(new QLabel(namesFrame), "nextName");
    nextName->setTextFormat(Qt::PlainText);
    nextName->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* namesLayout = new QFormLayout(namesFrame);
    namesLayout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    namesLayout->addRow(optSequentialNames);
    namesLayout->addRow(optTemplateNames, nameTemplate);
    namesLayout->addRow(templateFields);
    namesLayout->addRow(nextName);

    pictureFrame = named(new QGroupBox(english(keys::kPictureFrame), this), "pictureFrame");
    cmbFormat = named(new QComboBox(pictureFrame), "cmbFormat");
    // Format names are the same in every language.
    cmbFormat->addItems({QStringLiteral("JPEG"), QStringLiteral("PNG")});
    jpegQuality = spin("jpegQuality", kJpegQuality, pictureFrame);
    cmbSize = named(new QComboBox(pictureFrame), "cmbSize");
    cmbSize->addItems({english(keys::kSizeAsViewed), english(keys::kSizeAsStored)});
    formatLabel = label(keys::kFormatLabel, "formatLabel", cmbFormat, pictureFrame);
    jpegQualityLabel =
        label(keys::kJpegQualityLabel, "jpegQualityLabel", jpegQuality, pictureFrame);
    sizeLabel = label(keys::kSizeLabel, "sizeLabel", cmbSize, pictureFrame);
    auto* pictureLayout = new QFormLayout(pictureFrame);
    pictureLayout->addRow(formatLabel, cmbFormat);
    pictureLayout->addRow(jpegQualityLabel, jpegQuality);
    pictureLayout->addRow(sizeLabel, cmbSize);

    burstsFrame = named(new QGroupBox(english(keys::kBurstsFrame), this), "burstsFrame");
    burstLength = spin("burstLength", kBurstLength, burstsFrame);
    sheetColumns = spin("sheetColumns", kSheetColumns, burstsFrame);
    sheetRows = spin("sheetRows", kSheetRows, burstsFrame);
    sheetWidth = spin("sheetWidth", kSheetWidth, burstsFrame);
    // Sheet width moves in steps of 64 per arrow press.
    sheetWidth->setSingleStep(64);
    burstLengthLabel = label(keys::kBurstLengthLabel, "burstLengthLabel", burstLength, burstsFrame);
    sheetColumnsLabel =
        label(keys::kSheetColumnsLabel, "sheetColumnsLabel", sheetColumns, burstsFrame);
    sheetRowsLabel = label(keys::kSheetRowsLabel, "sheetRowsLabel", sheetRows, burstsFrame);
    sheetWidthLabel = label(keys::kSheetWidthLabel, "sheetWidthLabel", sheetWidth, burstsFrame);
    auto* burstsLayout = new QFormLayout(burstsFrame);
    burstsLayout->addRow(burstLengthLabel, burstLength);
    burstsLayout->addRow(sheetColumnsLabel, sheetColumns);
    burstsLayout->addRow(sheetRowsLabel, sheetRows);
    burstsLayout->addRow(sheetWidthLabel, sheetWidth);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(namesFrame);
    layout->addWidget(pictureFrame);
    layout->addWidget(burstsFrame);
    layout->addStretch();

    // Only the naming choice, the template text and the format refresh the page. Changes to
    // quality, size, burst or sheet controls leave the example name as it was.
    const auto changed = [this] { update(); };
    connect(optSequentialNames, &QRadioButton::toggled, this, changed);
    connect(nameTemplate, &QLineEdit::textChanged, this, changed);
    connect(cmbFormat, &QComboBox::currentIndexChanged, this, changed);
}

void CapturePage::fill(const CaptureSettings& shown) {
    optSequentialNames->setChecked(shown.names == StillNames::Sequential);
    optTemplateNames->setChecked(shown.names == StillNames::Template);
    nameTemplate->setText(shown.nameTemplate);
    // Index 1 is PNG; any other format is shown as JPEG.
    cmbFormat->setCurrentIndex(shown.format == StillFormat::Png ? 1 : 0);
    jpegQuality->setValue(shown.jpegQuality);
    // Index 1 is "as stored"; any other size is shown as "as viewed".
    cmbSize->setCurrentIndex(shown.size == StillSize::AsStored ? 1 : 0);
    burstLength->setValue(shown.burstLength);
    sheetColumns->setValue(shown.sheetColumns);
    sheetRows->setValue(shown.sheetRows);
    sheetWidth->setValue(shown.sheetWidth);
    update();
}

CaptureSettings CapturePage::shown() const {
    CaptureSettings settings;
    // With neither radio button checked, this falls back to sequential names.
    settings.names = optTemplateNames->isChecked() ? StillNames::Template : StillNames::Sequential;
    // An emptied template field gives the default template back rather than a nameless one.
    settings.nameTemplate =
        nameTemplate->text().trimmed().isEmpty() ? kDefaultNameTemplate : nameTemplate->text();
    // The indices read here must match the item order built in createControls: JPEG 0 and PNG 1,
    // as viewed 0 and as stored 1.
    settings.format = cmbFormat->currentIndex() == 1 ? StillFormat::Png : StillFormat::Jpeg;
    settings.jpegQuality = jpegQuality->value();
    settings.size = cmbSize->currentIndex() == 1 ? StillSize::AsStored : StillSize::AsViewed;
    settings.burstLength = burstLength->value();
    settings.sheetColumns = sheetColumns->value();
    settings.sheetRows = sheetRows->value();
    settings.sheetWidth = sheetWidth->value();
    return settings;
}

void CapturePage::update() {
    // The template field and its field help only apply to template names.
    nameTemplate->setEnabled(optTemplateNames->isChecked());
    templateFields->setEnabled(optTemplateNames->isChecked());
    // Quality is only offered for JPEG, meaning any format index other than PNG's 1.
    const bool jpeg = cmbFormat->currentIndex() != 1;
    jpegQuality->setEnabled(jpeg);
    jpegQualityLabel->setEnabled(jpeg);
    // The example is kept so that retranslate can rebuild the line without asking exampleName_
    // again. Without an exampleName_ function it is empty, and the line below hides the label.
    nextNameShown_ = exampleName_ ? exampleName_(shown()) : QString();
    // The caption's placeholder takes the example name.
    nextName->setText(program_.caption(keys::kNextName).arg(nextNameShown_));
    nextName->setVisible(!nextNameShown_.isEmpty());
}

void CapturePage::retranslate() {
    const auto text = [this](const Caption& caption) { return program_.caption(caption); };
    namesFrame->setTitle(text(keys::kNamesFrame));
    optSequentialNames->setText(text(keys::kSequentialNames));
    optTemplateNames->setText(text(keys::kTemplateNames));
    templateFields->setText(text(keys::kTemplateFields));
    // Reuses the example cached by update, so only the surrounding caption changes language.
    nextName->setText(text(keys::kNextName).arg(nextNameShown_));
    pictureFrame->setTitle(text(keys::kPictureFrame));
    formatLabel->setText(text(keys::kFormatLabel));
    jpegQualityLabel->setText(text(keys::kJpegQualityLabel));
    sizeLabel->setText(text(keys::kSizeLabel));
    // The size items are renamed by index, matching the order they were added. The format items
    // keep their names in every language.
    cmbSize->setItemText(0, text(keys::kSizeAsViewed));
    cmbSize->setItemText(1, text(keys::kSizeAsStored));
    burstsFrame->setTitle(text(keys::kBurstsFrame));
    burstLengthLabel->setText(text(keys::kBurstLengthLabel));
    sheetColumnsLabel->setText(text(keys::kSheetColumnsLabel));
    sheetRowsLabel->setText(text(keys::kSheetRowsLabel));
    sheetWidthLabel->setText(text(keys::kSheetWidthLabel));
}

}  // namespace vidora
