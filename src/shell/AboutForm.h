#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace vidora {

class Program;

// A label that acts as a link: a click, or Enter or Space while it has the focus, raises
// clicked(). Its text stays plain text.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent = nullptr);

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// The About window: the program's icon, title, version and description, and the maker's web
// and support addresses. Loading it (constructing) fetches its texts from the active language
// pack; it keeps them until it is unloaded.
class AboutForm : public QDialog {
    Q_OBJECT
public:
    explicit AboutForm(Program& program);
    ~AboutForm() override;

    // The maker's addresses shown on the two links.
    static const QString kWebAddress;
    static const QString kSupportAddress;

    void Form_Load();
    void cmdOK_Click();
    void SCLabel1_Click();
    void SCLabel2_Click();
    // Closing the window any other way (Esc, the window's close button) unloads it too.
    void reject() override;

private:
    Program& program_;
    QLabel* picIcon;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblDescription;
    LinkLabel* SCLabel1;
    LinkLabel* SCLabel2;
    QPushButton* cmdOK;
};

// The version line's number: major.minor.0.revision of the program's own version, the build's
// patch level standing as the revision.
QString aboutVersionNumber();

}  // namespace vidora
