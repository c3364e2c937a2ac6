#pragma once

#include "core/ui/windowdescription.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QModelIndex;
class QPushButton;
class Recordset;
class WordListModel;
struct Services;
namespace kontura {
class cmdGrafButton;
}

// The Dictionary: the user picks a source and a target language by their
// flags, types the start of a word and gets every matching word of the
// vocabulary; the chosen word's translation is shown with its picture and
// spoken by the character. It runs modally over the main menu, or alone as
// the program's only window (then it loads the character itself).
class frmDict final : public QDialog
{
    Q_OBJECT

public:
    explicit frmDict(Services &services, QWidget *parent = nullptr);
    ~frmDict() override;

    // Shows the translation and the picture of a word in the target
    // language; an id with no word clears both.
    void ShowWord(int wordId);

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ImageCombo1_Click();
    void ImageCombo2_Click();
    void Text1_Change();
    void DataList1_Click(const QModelIndex &entry);
    void DataList1_DblClick(const QModelIndex &entry);
    void cmdAgent_MouseUp();
    // `Command1`, `Label1` and `Picture1` clicked, and a double click in the list.
    void speakTranslation();

    // The search box back to "?" with the insertion point after it, which
    // lists every word of the source language.
    void searchAnew();
    void search();
    QString sourceCode() const;
    QString targetCode() const;
    // A query the database could not answer (a file damaged after start)
    // shows an empty list and says why, once per opening.
    void reportReadError(const Recordset &rows);

    Services &m_services;
    WindowDescription m_description;
    QComboBox *ImageCombo1;
    QComboBox *ImageCombo2;
    QLineEdit *Text1;
    QListView *DataList1;
    QLabel *Picture1;
    QLabel *Label1;
    QPushButton *Command1;
    kontura::cmdGrafButton *cmdAgent;
    WordListModel *m_words;
    // The translation as the store holds it, which is what speech reads.
    QString m_translation;
    bool m_readErrorShown = false;
};

// The Dictionary as the program's only window, for the command line "d":
// shown, not modal; the program ends when it closes.
std::unique_ptr<QWidget> ShowDictionaryAlone(Services &services);
