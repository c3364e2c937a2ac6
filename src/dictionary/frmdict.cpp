#include "dictionary/frmdict.h"

#include "dictionary/dictionaryrules.h"
#include "dictionary/wordlistmodel.h"

#include "core/character/speakingcharacter.h"
#include "core/character/togglecharacter.h"
#include "core/databaseerror.h"
#include "core/loadcharacter.h"
#include "core/module1.h"
#include "core/services.h"
#include "core/sound/speakword.h"
#include "core/store/de.h"
#include "core/store/languages.h"
#include "core/store/storedtext.h"
#include "core/ui/controlcharset.h"
#include "core/ui/flagpicture.h"
#include "core/ui/programicon.h"
#include "core/ui/screenpixels.h"

#include "kontura/cmdgrafbutton.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

// The rows a search reads before the list shows: a page of the list and
// more. The rest follow while the user is idle.
constexpr int FirstPageRows = 64;

constexpr QSize FlagSize(40, 17);
constexpr int FlagRoom = 8; // pixels above and below a flag in the pop-up, together

// The two kinds of control only the Dictionary has: the frame around the
// word's picture and translation, and the picture box, which shows a picture
// at its own size from its top-left corner on the window's colour.
void registerDictionaryKinds()
{
    WindowDescription::registerControlKind(QStringLiteral("Frame"), [](QWidget *host, const QJsonObject &) {
        return new QGroupBox(host);
    });
    WindowDescription::registerControlKind(QStringLiteral("PictureBox"), [](QWidget *host, const QJsonObject &) {
        auto *box = new QLabel(host);
        box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        box->setAutoFillBackground(true);
        return box;
    });
}

WindowDescription describe(QWidget *window)
{
    registerDictionaryKinds();
    return WindowDescription::load(QStringLiteral(":/dictionary/frmdict.json"), window);
}

// Fills a picker with one item per flag of the image list: the flag as its
// picture, the language code as its key, no text; nothing can be typed.
void fillPicker(QComboBox *picker)
{
    picker->clear();
    picker->setEditable(false);
    picker->setIconSize(FlagSize);
    // Rows of the pop-up with room above and below each flag, so that the
    // pop-up's edge cuts none of them.
    picker->setItemDelegate(new QStyledItemDelegate(picker));
    for (const QString &code : dictionaryrules::PickerOrder) {
        picker->addItem(QIcon(flagPicture(languages::flagIndex(code))), QString(), code);
        picker->setItemData(picker->count() - 1, QSize(FlagSize.width(), FlagSize.height() + FlagRoom),
                            Qt::SizeHintRole);
    }
}

} // namespace

frmDict::frmDict(Services &services, QWidget *parent)
    : QDialog(parent), m_services(services), m_description(describe(this)),
      ImageCombo1(m_description.require<QComboBox>(QStringLiteral("ImageCombo1"))),
      ImageCombo2(m_description.require<QComboBox>(QStringLiteral("ImageCombo2"))),
      Text1(m_description.require<QLineEdit>(QStringLiteral("Text1"))),
      DataList1(m_description.require<QListView>(QStringLiteral("DataList1"))),
      Picture1(m_description.require<QLabel>(QStringLiteral("Picture1"))),
      Label1(m_description.require<QLabel>(QStringLiteral("Label1"))),
      Command1(m_description.require<QPushButton>(QStringLiteral("Command1"))),
      cmdAgent(m_description.require<kontura::cmdGrafButton>(QStringLiteral("cmdAgent"))),
      m_words(new WordListModel(services.de.rsdict, this))
{
    setWindowIcon(programIcon());
    Module1 &state = m_services.state;
    state.DictionaryOpen = true;
    if (!state.MenuStarted) {
        if (SpeakingCharacter *character = LoadCharacter(m_services.agent, state, *this))
            character->show();
    }

    fillPicker(ImageCombo1);
    fillPicker(ImageCombo2);
    if (LoadLanguages(m_services)) {
        ImageCombo1->setCurrentIndex(dictionaryrules::pickerIndex(state.PrimaryLanguage));
        ImageCombo2->setCurrentIndex(dictionaryrules::pickerIndex(state.SecondaryLanguage));
    } else {
        ImageCombo1->setCurrentIndex(0);
        ImageCombo2->setCurrentIndex(0);
    }
    state.DictionaryTarget = targetCode();
    setCharset(Text1, languages::charsetOf(sourceCode()));
    setCharset(DataList1, languages::charsetOf(sourceCode()));
    setCharset(Label1, languages::charsetOf(targetCode()));

    // The list shows what the search's result set holds: the rows of the last
    // search, or at the program's first opening every word in stored order.
    Recordset &rows = m_services.de.rsdict;
    rows.FirstBatch = FirstPageRows;
    if (!rows.isOpen())
        rows.Open();
    connect(m_words, &WordListModel::readFailed, this, [this] { reportReadError(m_services.de.rsdict); });
    m_words->setCharset(languages::charsetOf(sourceCode()));
    m_words->refill();
    DataList1->setModel(m_words);
    // The list nearly always holds more words than it shows; with its
    // scroll bar always there, the room for the words does not change as
    // rows arrive, and a horizontal bar shows only for a word wider than it.
    DataList1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // Only what the user does below runs a search: choosing the items above did not.
    connect(ImageCombo1, &QComboBox::activated, this, &frmDict::ImageCombo1_Click);
    connect(ImageCombo2, &QComboBox::activated, this, &frmDict::ImageCombo2_Click);
    connect(Text1, &QLineEdit::textChanged, this, &frmDict::Text1_Change);
    connect(DataList1, &QListView::clicked, this, &frmDict::DataList1_Click);
    connect(DataList1, &QListView::doubleClicked, this, &frmDict::DataList1_DblClick);
    // The shown word follows the current row, also when the arrow keys move it.
    connect(DataList1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &entry) { DataList1_Click(entry); });
    DataList1->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, &frmDict::speakTranslation);
    connect(cmdAgent, &kontura::cmdGrafButton::MouseUp, this, &frmDict::cmdAgent_MouseUp);
    // Enter in the search box is no press of the speak button.
    Command1->setAutoDefault(false);
    for (QLabel *speaks : {Picture1, Label1}) {
        speaks->setCursor(Qt::WhatsThisCursor);
        speaks->installEventFilter(this);
    }
    // Letters typed as soon as the window opens go into the search.
    Text1->setFocus();
}

frmDict::~frmDict()
{
    m_services.state.DictionaryOpen = false;
    m_services.state.DictionaryTarget.clear();
}

QString frmDict::sourceCode() const
{
    return ImageCombo1->currentData().toString();
}

QString frmDict::targetCode() const
{
    return ImageCombo2->currentData().toString();
}

void frmDict::ImageCombo1_Click()
{
    const int charset = languages::charsetOf(sourceCode());
    setCharset(DataList1, charset);
    setCharset(Text1, charset);
    m_words->setCharset(charset);
    searchAnew();
}

void frmDict::ImageCombo2_Click()
{
    m_services.state.DictionaryTarget = targetCode();
    setCharset(Label1, languages::charsetOf(targetCode()));
    searchAnew();
}

void frmDict::searchAnew()
{
    Text1->setFocus();
    const bool changes = Text1->text() != QLatin1String("?");
    Text1->setText(QStringLiteral("?")); // a change of the text searches at once
    Text1->setCursorPosition(1);
    // A box that held "?" already did not change, and is searched all the same.
    if (!changes)
        search();
}

void frmDict::Text1_Change()
{
    search();
}

void frmDict::search()
{
    Recordset &rows = m_services.de.rsdict;
    const queries::Search search = dictionaryrules::search(sourceCode(), Text1->text());
    const int found = De::requery(rows, search.source, {search.pattern});
    reportReadError(rows);
    m_words->refill();
    rows.MoveFirst();
    ShowWord(found > 0 ? rows.integer(QStringLiteral("WID")) : 0);
}

void frmDict::ShowWord(int wordId)
{
    Recordset &word = m_services.de.rsPICT;
    if (De::requery(word, queries::Translation(targetCode(), wordId)) == 0) {
        reportReadError(word);
        m_translation.clear();
        Label1->clear();
        Picture1->clear();
        return;
    }
    word.MoveFirst();
    m_translation = word.text(QStringLiteral("sl"));
    Label1->setText(storedtext::display(m_translation, controlCharset(Label1)));
    // A picture shows at its own size from the box's top-left corner; one larger
    // than the box (the vocabulary's pictures are about twice its size) is made
    // smaller to fit it whole, keeping its proportions, instead of being cut.
    Picture1->setPixmap(fittedToLabel(LoadBlobPicture(word, QStringLiteral("rasm")), Picture1, false));
}

void frmDict::reportReadError(const Recordset &rows)
{
    // Said once: the next keystroke would only say it again.
    if (rows.failed() && !m_readErrorShown)
        m_readErrorShown = ReportFailedQuery(m_services, rows);
}

void frmDict::DataList1_Click(const QModelIndex &entry)
{
    if (entry.isValid())
        ShowWord(m_words->wid(entry.row()));
}

void frmDict::DataList1_DblClick(const QModelIndex &entry)
{
    if (!entry.isValid())
        return;
    DataList1_Click(entry);
    speakTranslation();
}

void frmDict::speakTranslation()
{
    if (SpeakingCharacter *character = m_services.state.Character) {
        character->stop();
        if (!character->visible())
            character->show();
    }
    SpeakWord(m_services, m_translation);
}

void frmDict::cmdAgent_MouseUp()
{
    ToggleCharacter(m_services.state.Character, false);
}

bool frmDict::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the list speaks the current word, as a double click does.
    if (watched == DataList1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            DataList1_DblClick(DataList1->currentIndex());
            return true;
        }
    }
    if ((watched == Picture1 || watched == Label1) && event->type() == QEvent::MouseButtonRelease) {
        const auto *release = static_cast<QMouseEvent *>(event);
        if (release->button() == Qt::LeftButton && static_cast<QWidget *>(watched)->rect().contains(release->position().toPoint()))
            speakTranslation();
    }
    return QDialog::eventFilter(watched, event);
}

void frmDict::keyPressEvent(QKeyEvent *event)
{
    // The window closes by its title bar alone, never by Escape.
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmDict::closeEvent(QCloseEvent *event)
{
    Module1 &state = m_services.state;
    state.DictionaryOpen = false;
    state.DictionaryTarget.clear();
    // Alone, the window hosts the character, which goes with it.
    if (!state.MenuStarted && state.Character) {
        state.Character->hide();
        state.Character = nullptr;
    }
    QDialog::closeEvent(event);
}

std::unique_ptr<QWidget> ShowDictionaryAlone(Services &services)
{
    auto window = std::make_unique<frmDict>(services);
    window->show();
    return window;
}
