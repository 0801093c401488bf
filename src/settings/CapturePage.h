#pragma once

#include "capture/CaptureSettings.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace vidora {

class Program;

// The options dialog's page of the capture settings: how stills are named (numbered, or from a
// template, with an example of the next name that follows every change), their format, JPEG
// quality and size, the length of a burst and the layout of a thumbnail sheet. It shows what
// CaptureEdit loads and hands back what it shows.
class CapturePage : public QWidget {
    Q_OBJECT
public:
    // `exampleName` gives the next name for what the page shows (CaptureEdit::exampleName).
    CapturePage(Program& program, std::function<QString(const CaptureSettings&)> exampleName,
                QWidget* parent);

    // The controls show `shown`.
    void fill(const CaptureSettings& shown);
    // What the controls show now.
    CaptureSettings shown() const;

    // The texts of the active language.
    void retranslate();

private:
    void createControls();
    // The template follows its option button, the quality the format; the example follows all.
    void update();

    Program& program_;
    std::function<QString(const CaptureSettings&)> exampleName_;
    QGroupBox* namesFrame;
    QRadioButton* optSequentialNames;
    QRadioButton* optTemplateNames;
    QLineEdit* nameTemplate;
    QLabel* templateFields;
    QLabel* nextName;
    QGroupBox* pictureFrame;
    QLabel* formatLabel;
    QComboBox* cmbFormat;
    QLabel* jpegQualityLabel;
    QSpinBox* jpegQuality;
    QLabel* sizeLabel;
    QComboBox* cmbSize;
    QGroupBox* burstsFrame;
    QLabel* burstLengthLabel;
    QSpinBox* burstLength;
    QLabel* sheetColumnsLabel;
    QSpinBox* sheetColumns;
    QLabel* sheetRowsLabel;
    QSpinBox* sheetRows;
    QLabel* sheetWidthLabel;
    QSpinBox* sheetWidth;
    QString nextNameShown_;  // the example name the label shows, without its caption
};

}  // namespace vidora
