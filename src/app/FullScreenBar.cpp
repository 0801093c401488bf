/*
 * Builds the bar as a hidden child of the main window: a row of auto-raise tool buttons around a
 * time label, each button wired to a MainForm slot. All buttons but the one that leaves full
 * screen follow the transport's enabled state, and the label follows the playback time.
 * retranslate sets the tooltips, the screen reader names and the snapshot caption, then refreshes
 * the time and refits the bar's size. paintEvent draws only a translucent rounded ground behind
 * the row.
 */
#include "app/FullScreenBar.h"

#include "app/MainForm.h"
#include "app/Program.h"
#include "lang/CaptionKeys.h"
#include "playback/PlaybackState.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QToolButton>

namespace vidora {

namespace {
constexpr QSize kIconSize{24, 24};
}  // namespace

QIcon FullScreenBar::whiteIcon(QStyle::StandardPixmap icon) const {
    // The style's shape in white, to stand out on the dark bar; disabled, Qt greys it.
    QPixmap pixmap = style()->standardIcon(icon).pixmap(kIconSize, devicePixelRatioF());
    QPainter painter(&pixmap);
    // SourceIn keeps the alpha of the style's pixmap and takes only the colour from the fill, so
    // only the shape turns white and the transparent rest stays clear.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixmap.rect(), Qt::white);
    painter.end();
    return QIcon(pixmap);
}

FullScreenBar::FullScreenBar(Program& program, MainForm& main) : QWidget(&main), program_(program) {
    setObjectName(QStringLiteral("fullScreenBar"));
    hide();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 6, 12, 6);
    layout->setSpacing(6);
    const auto button = [this, layout, &main](const char* name, QStyle::StandardPixmap icon,
                                              void (MainForm::*procedure)()) {
        auto* tool = new QToolButton(this);
        tool->setObjectName(QLatin1String(name));
        // SP_CustomBase stands for no icon here; such a button shows its text instead.
        if (icon != QStyle::SP_CustomBase) tool->setIcon(whiteIcon(icon));
        tool->setIconSize(kIconSize);
        tool->setAutoRaise(true);
        // The keys stay with the full-screen video.
        tool->setFocusPolicy(Qt::NoFocus);
        connect(tool, &QToolButton::clicked, &main, procedure);
        layout->addWidget(tool);
        return tool;
    };
    rewind_ =
        button("fullScreenRewind", QStyle::SP_MediaSeekBackward, &MainForm::rewindButton_Click);
    play_ = button("fullScreenPlay", QStyle::SP_MediaPlay, &MainForm::playButton_Click);
    pause_ = button("fullScreenPause", QStyle::SP_MediaPause, &MainForm::pauseButton_Click);
    stop_ = button("fullScreenStop", QStyle::SP_MediaStop, &MainForm::stopButton_Click);
    forward_ = button("fullScreenForward", QStyle::SP_MediaSeekForward, &MainForm::ffButton_Click);
    time_ = new QLabel(this);
    time_->setObjectName(QStringLiteral("fullScreenTime"));
    time_->setTextFormat(Qt::PlainText);
    time_->setStyleSheet(QStringLiteral("color: white; font-size: 15px; padding: 0 12px;"));
    layout->addWidget(time_);
    // The snapshot button has no icon: it shows its caption, set in retranslate, as white text
    // through the style sheet below.
    snapshot_ = button("fullScreenSnapshot", QStyle::SP_CustomBase, &MainForm::Snapshot);
    leave_ = button("fullScreenLeave", QStyle::SP_TitleBarNormalButton, &MainForm::FullScreen);
    snapshot_->setStyleSheet(QStringLiteral("color: white; font-size: 15px;"));

    const PlaybackState& state = program_.playback();
    const auto enableTransport = [this](bool enabled) {
        // leave_ is not in this list, so full screen can still be left while the transport is
        // disabled.
        for (QToolButton* tool : {rewind_, play_, pause_, stop_, forward_, snapshot_})
            tool->setEnabled(enabled);
    };
    // Set once from the current state, since the signal only reports later changes.
    enableTransport(state.transportEnabled());
    connect(&state, &PlaybackState::transportEnabledChanged, this, enableTransport);
    connect(&state, &PlaybackState::timeChanged, this, &FullScreenBar::showTime);
    retranslate();
}

void FullScreenBar::showTime() {
    const PlaybackState& state = program_.playback();
    // While a disc loads, the loading caption takes the place of the time.
    time_->setText(state.loading() ? program_.caption(keys::kLoading) : state.timeText());
}

void FullScreenBar::retranslate() {
    rewind_->setToolTip(program_.caption(keys::kTipRewind));
    play_->setToolTip(program_.caption(keys::kTipPlay));
    pause_->setToolTip(program_.caption(keys::kTipPause));
    stop_->setToolTip(program_.caption(keys::kTipStop));
    forward_->setToolTip(program_.caption(keys::kTipForward));
    snapshot_->setText(program_.caption(keys::kTipSnapshot));
    snapshot_->setToolTip(program_.caption(keys::kTipSnapshot));
    leave_->setToolTip(program_.caption(keys::kLeaveFullScreen));
    // What a screen reader says of each button: what its tooltip says.
    for (QToolButton* tool : {rewind_, play_, pause_, stop_, forward_, snapshot_, leave_})
        tool->setAccessibleName(tool->toolTip());
    showTime();
    // Captions of another length change the row's width; adjustSize fits the bar to its layout
    // again.
    adjustSize();
}

void FullScreenBar::paintEvent(QPaintEvent*) {
    // A dark rounded strip the picture shows through.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 170));
    // A black fill at alpha 170 of 255 leaves the picture visible through the bar.
    painter.drawRoundedRect(QRectF(rect()), 8, 8);
}

}  // namespace vidora
