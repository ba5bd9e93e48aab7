/*
 * Builds the program's properties dialog, five tabbed pages for preferences, report layout,
 * engineering units, currency and number notation, plus a small dialog for choosing a company logo
 * picture. edit() is the entry point: show() loads the given options and the stored texts into the
 * controls, fitScreen() sizes the window, and only after the dialog is accepted does state() read
 * the controls back into an OptionsDialogState. Controls gathered in m_locked are disabled, and
 * their remarks shown, while an analysis is active. The logo dialog is created once and reused,
 * and both dialogs retranslate their captions when the language changes.
 */
#include "gui/dialogs/PropertiesDialog.h"

#include "gui/FormGrid.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "units/UnitTables.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace wattmere {

namespace {

constexpr int memoLength = 240;
// Must equal the number of tabs added in the constructor, since the page buttons wrap around by
// this count.
constexpr int pageCount = 5;
// The largest logo in pixels; bigger pictures are scaled down into it, smaller ones are shown at
// their own size.
constexpr QSize logoArea{250, 100};

// The radio captions come straight from the unit table, in table order, so a button's id is the
// unit's index in that table.
QStringList unitCaptions(UnitQuantity quantity) {
    QStringList captions;
    for (const UnitDefinition& unit : unitTable(quantity))
        captions << QString(unit.caption);
    return captions;
}

// A memo box that keeps at most memoLength characters.
QPlainTextEdit* makeMemo(const char* name, QWidget* parent) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setTabChangesFocus(true);
    // Runs after every edit, typing or pasting alike, and cuts the text back to memoLength
    // characters.
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo] {
        const QString text = memo->toPlainText();
        // The setPlainText below triggers this handler again, but then the text fits and it
        // returns here, so there is no loop.
        if (text.size() <= memoLength)
            return;
        // The cursor is saved first and clamped: after pasting 300 characters with the cursor at
        // 300, the text keeps its first 240 and the cursor lands at 240.
        QTextCursor cursor = memo->textCursor();
        const int position = std::min(cursor.position(), memoLength);
        memo->setPlainText(text.left(memoLength));
        cursor.setPosition(position);
        memo->setTextCursor(cursor);
    });
    return memo;
}

QStringList memoLines(const QPlainTextEdit* memo) {
    const QString text = memo->toPlainText();
    // An empty memo yields no lines at all rather than one empty line, which splitting an empty
    // string would give.
    return text.isEmpty() ? QStringList{} : text.split(u'\n');
}

int checkedIndex(const QButtonGroup* group) {
    // Returns -1 when no button of the group is checked.
    return group->checkedId();
}

// An index with no button, such as -1 or one past the table, leaves the group as it is.
void check(QButtonGroup* group, int index) {
    if (QAbstractButton* button = group->button(index))
        button->setChecked(true);
}

// The picture of a logo file scaled into the area, or a null pixmap.
QPixmap logoPicture(const QString& file, const QSize& area) {
    QImageReader reader(file);
    const QImage image = reader.read();
    // An unreadable or missing file gives a null pixmap, which callers take as a failed load.
    if (image.isNull())
        return {};
    // Only a picture wider or taller than the area is scaled, keeping its proportions: 500 x 100
    // into 250 x 100 becomes 250 x 50, while 120 x 40 stays 120 x 40.
    return QPixmap::fromImage(
        image.size().width() > area.width() || image.height() > area.height()
            ? image.scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            : image);
}

} // namespace

CompanyLogoDialog::CompanyLogoDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TCLG"));
    m_captions.title(this, QT_TR_NOOP("Company Logo"));
    auto* layout = new QVBoxLayout(this);
    auto* size = new QLabel(this);
    m_captions.label(size, QT_TR_NOOP("Maximum size 250 x 100 pixels"));
    layout->addWidget(size);
    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("LogoPicture"));
    m_picture->setFixedSize(logoArea);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(m_picture);
    auto* buttons = new QHBoxLayout;
    QPushButton* select =
        makeButton(m_captions, QT_TR_NOOP("&Select File"), this, "SelectFileButton");
    m_captions.hint(select, QT_TR_NOOP("Select graphics file"));
    QPushButton* ok = makeButton(m_captions, QT_TR_NOOP("&Ok"), this, "OkButton");
    m_captions.hint(ok, QT_TR_NOOP("Accept"));
    ok->setDefault(true);
    QPushButton* cancel = makeButton(m_captions, QT_TR_NOOP("&Cancel"), this, "CancelButton");
    m_captions.hint(cancel, QT_TR_NOOP("Press here to cancel"));
    buttons->addWidget(select);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(select, &QPushButton::clicked, this, &CompanyLogoDialog::selectFile);
    // Ok accepts only once a picture has loaded; without one it behaves as Cancel, so choose()
    // then returns no file.
    connect(ok, &QPushButton::clicked, this, [this] { m_loaded ? accept() : reject(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QStringList CompanyLogoDialog::pictureFilters() const {
    // The first entry shows every picture a logo may be; the others narrow the list to one type.
    const std::pair<const char*, const char*> types[] = {
        {QT_TR_NOOP("PNG pictures"), "*.png"},
        {QT_TR_NOOP("GIF pictures"), "*.gif"},
        {QT_TR_NOOP("JPEG pictures"), "*.jpg"},
        {QT_TR_NOOP("JPEG pictures"), "*.jpeg"},
        {QT_TR_NOOP("Bitmaps"), "*.bmp"},
        {QT_TR_NOOP("Icons"), "*.ico"},
        {QT_TR_NOOP("Enhanced metafiles"), "*.emf"},
        {QT_TR_NOOP("Windows metafiles"), "*.wmf"},
    };
    QStringList patterns;
    QStringList filters;
    for (const auto& [description, pattern] : types) {
        patterns << QString::fromLatin1(pattern);
        filters << QStringLiteral("%1 (%2)").arg(m_captions.text(description),
                                                 QString::fromLatin1(pattern));
    }
    // The combined entry goes first, so it is the filter the file dialog starts with, listing all
    // eight patterns separated by spaces.
    filters.prepend(QStringLiteral("%1 (%2)").arg(m_captions.text(QT_TR_NOOP("All pictures")),
                                                  patterns.join(u' ')));
    return filters;
}

void CompanyLogoDialog::selectFile() {
    // The file dialog starts in the folder of the current logo, or in its default folder when
    // there is none.
    QFileDialog dialog(this, m_captions.text(QT_TR_NOOP("Company Logo")),
                       m_file.isEmpty() ? QString() : QFileInfo(m_file).absolutePath());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(pictureFilters());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // A file that cannot be read as a picture leaves the shown logo and m_file unchanged and only
    // warns.
    if (!load(dialog.selectedFiles().constFirst()))
        QMessageBox::warning(this, m_captions.text(QT_TR_NOOP("Company Logo")),
                             m_captions.text(QT_TR_NOOP("The picture could not be loaded.")));
}

// m_file and m_loaded change only on success, so a failed load keeps the previous picture as the
// dialog's answer.
bool CompanyLogoDialog::load(const QString& file) {
    const QPixmap picture = logoPicture(file, logoArea);
    if (picture.isNull())
        return false;
    m_file = file;
    m_loaded = true;
    m_picture->setPixmap(picture);
    return true;
}

// Each call starts from a clean state, so a picture loaded in an earlier, cancelled run does not
// count.
std::optional<QString> CompanyLogoDialog::choose(const QString& logoFile) {
    m_loaded = false;
    // The name is kept even if it does not name a readable file; an accepted dialog always had a
    // picture loaded, though, which then sets m_file.
    m_file = logoFile;
    m_picture->clear();
    if (QFileInfo(logoFile).isFile())
        load(logoFile);
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    // An accepted dialog returns the file of the last picture that loaded, which may be the one it
    // was opened with.
    return m_file;
}

void CompanyLogoDialog::changeEvent(QEvent* event) {
    // Captions are retranslated before the base class handles the event.
    if (event->type() == QEvent::LanguageChange)
        m_captions.retranslate();
    QDialog::changeEvent(event);
}

PropertiesDialog::PropertiesDialog(const SettingsStore& store, QWidget* parent)
    : QDialog(parent), m_store(store) {
    setObjectName(QStringLiteral("TMULTIP"));
    m_captions.title(this, QT_TR_NOOP("Properties"));
    auto* layout = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    // Every page's tab shows whole, in either language: the dialog is as wide as its tabs, never
    // scrolled by arrows.
    m_pages->setUsesScrollButtons(false);
    m_pages->setElideMode(Qt::ElideNone);
    // Tabs are added with empty captions and then named by index, so the order of these calls
    // fixes which page each caption and each page number refers to.
    m_pages->addTab(buildPreferences(), QString());
    m_pages->addTab(buildReportLayout(), QString());
    m_pages->addTab(buildUnits(), QString());
    m_pages->addTab(buildCurrency(), QString());
    m_pages->addTab(buildNotation(), QString());
    m_captions.tab(m_pages, 0, QT_TR_NOOP("1: Preferences"));
    m_captions.tab(m_pages, 1, QT_TR_NOOP("2: Report Layout"));
    m_captions.tab(m_pages, 2, QT_TR_NOOP("3: Engineering Units"));
    m_captions.tab(m_pages, 3, QT_TR_NOOP("4. Currency"));
    m_captions.tab(m_pages, 4, QT_TR_NOOP("5. Unit Notation"));
    layout->addWidget(m_pages, 1);

    auto* buttons = new QHBoxLayout;
    QPushButton* help = makeButton(m_captions, QT_TR_NOOP("&Help"), this, "HelpButton");
    QPushButton* previous = makeButton(m_captions, QT_TR_NOOP("&Previous Page"), this);
    QPushButton* next = makeButton(m_captions, QT_TR_NOOP("&Next Page"), this);
    QPushButton* save = makeButton(m_captions, QT_TR_NOOP("&Save and Exit"), this, "SaveButton");
    save->setDefault(true);
    QPushButton* cancel = makeButton(m_captions, QT_TR_NOOP("&Cancel"), this, "CancelButton");
    buttons->addWidget(help);
    buttons->addStretch(1);
    buttons->addWidget(previous);
    buttons->addWidget(next);
    buttons->addSpacing(16);
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // The page buttons wrap around: before the first page is the fifth.
    connect(previous, &QPushButton::clicked, this, [this] {
        // Adding pageCount keeps the sum positive before the remainder: from page 0 this gives (0
        // + 5 - 1) % 5 = 4, the last page.
        m_pages->setCurrentIndex((m_pages->currentIndex() + pageCount - 1) % pageCount);
    });
    connect(next, &QPushButton::clicked, this,
            [this] { m_pages->setCurrentIndex((m_pages->currentIndex() + 1) % pageCount); });
    connect(save, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] { emit helpRequested(); });
    // A child of this dialog, built once and reused for every logo choice.
    m_logoDialog = new CompanyLogoDialog(this);
    setSizeGripEnabled(true);
}

QWidget* PropertiesDialog::buildPreferences() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* heading = new QLabel(page);
    m_captions.label(heading, QT_TR_NOOP("Program Preferences:"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    auto* general = new QGroupBox(page);
    m_captions.group(general, QT_TR_NOOP("General"));
    auto* generalLayout = new QVBoxLayout(general);
    m_introduction = new QCheckBox(general);
    m_introduction->setObjectName(QStringLiteral("L8"));
    m_captions.button(m_introduction, QT_TR_NOOP("Introduction screen"));
    m_overview = new QCheckBox(general);
    m_overview->setObjectName(QStringLiteral("L9"));
    m_captions.button(m_overview,
                      QT_TR_NOOP("Show program setup overview before start of a new analysis"));
    generalLayout->addWidget(m_introduction);
    generalLayout->addWidget(m_overview);
    layout->addWidget(general);
    auto* language = new QGroupBox(page);
    m_captions.group(language, QT_TR_NOOP("Language"));
    auto* languageLayout = new QHBoxLayout(language);
    m_language = new QComboBox(language);
    m_language->setObjectName(QStringLiteral("LanguageCombo"));
    // Each language is named in its own words, in every language.
    m_language->addItems({QStringLiteral("English"), QStringLiteral("Deutsch")});
    m_language->setAccessibleName(QStringLiteral("Language / Sprache"));
    languageLayout->addWidget(m_language);
    QLabel* remark = lockRemark(language);
    languageLayout->addWidget(remark);
    languageLayout->addStretch(1);
    // The language can change only while no analysis is active.
    m_locked.push_back(m_language);
    layout->addWidget(language);
    layout->addStretch(1);
    return page;
}

// Each remark is kept so that show() can display it only while the locked controls are disabled.
QLabel* PropertiesDialog::lockRemark(QWidget* parent) {
    auto* remark = new QLabel(parent);
    m_captions.label(remark, QT_TR_NOOP("* Can only be changed from the main menu"));
    m_lockRemarks.push_back(remark);
    return remark;
}

QWidget* PropertiesDialog::buildReportLayout() {
    auto* page = new QWidget(this);
    auto* layout = new QGridLayout(page);

    // A miniature of the report's first page with its four numbered blocks.
    auto* miniature = new QFrame(page);
    miniature->setFrameShape(QFrame::Box);
    // The blocks and rules below are placed by fixed coordinates inside this 150 x 194 frame.
    miniature->setFixedSize(150, 194);
    miniature->setStyleSheet(QStringLiteral(
        "QFrame { background: white; } QLabel { border: 1px solid #8096b0; background: #e8eef5;"
        " font-weight: bold; qproperty-alignment: AlignCenter; }"));
    const std::array<QRect, 4> blocks{QRect(8, 8, 50, 24), QRect(62, 8, 80, 24),
                                      QRect(8, 38, 64, 34), QRect(78, 38, 64, 34)};
    // The numbers 1 to 4 match the block numbers named in the notes beside the logo, address and
    // prepared-by fields.
    for (int i = 0; i < 4; ++i) {
        auto* block = new QLabel(QString::number(i + 1), miniature);
        block->setGeometry(blocks[static_cast<std::size_t>(i)]);
    }
    // Nine rules start at y = 84 and step 11 pixels, so the last one ends at 84 + 88 + 4 = 176,
    // inside the frame.
    for (int line = 0; line < 9; ++line) {
        auto* rule = new QFrame(miniature);
        rule->setGeometry(8, 84 + line * 11, 134, 4);
        rule->setStyleSheet(QStringLiteral("background: #d0d8e2; border: none;"));
    }
    layout->addWidget(miniature, 0, 0, 4, 1, Qt::AlignTop);

    auto* logoBox = new QGroupBox(page);
    m_captions.group(logoBox, QT_TR_NOOP("Custom Logo Filename"));
    auto* logoLayout = new QGridLayout(logoBox);
    m_logoFile = new QLineEdit(logoBox);
    m_logoFile->setObjectName(QStringLiteral("LOGOFILEN"));
    m_captions.custom(m_logoFile, QT_TR_NOOP("Custom Logo Filename"),
                      [this](const QString& text) { m_logoFile->setAccessibleName(text); });
    QPushButton* select = makeButton(m_captions, QT_TR_NOOP("&View/Select Company Logo"), logoBox,
                                     "SelectLogoButton");
    m_logoPreview = new QLabel(logoBox);
    m_logoPreview->setObjectName(QStringLiteral("LogoPreview"));
    // A click on the small picture opens the logo dialog, as the button beside it does.
    m_logoPreview->setCursor(Qt::PointingHandCursor);
    m_captions.hint(m_logoPreview, QT_TR_NOOP("View/Select Company Logo"));
    // The filter routes the preview's mouse releases to this dialog's eventFilter, which opens the
    // logo dialog.
    m_logoPreview->installEventFilter(this);
    // Half the logo area in each direction, so the largest logo shows at half size here.
    m_logoPreview->setFixedSize(125, 50);
    m_logoPreview->setAlignment(Qt::AlignCenter);
    auto* logoText = new QLabel(logoBox);
    m_captions.label(logoText,
                     QT_TR_NOOP("Your company logo will be displayed/printed in the upper "
                                "left section on the report (in block #1)."));
    logoText->setWordWrap(true);
    logoLayout->addWidget(m_logoFile, 0, 0, 1, 2);
    logoLayout->addWidget(select, 1, 0);
    logoLayout->addWidget(m_logoPreview, 1, 1, Qt::AlignRight);
    logoLayout->addWidget(logoText, 2, 0, 1, 2);
    layout->addWidget(logoBox, 0, 1);
    // A typed name shows its picture at once.
    connect(m_logoFile, &QLineEdit::textChanged, this, &PropertiesDialog::showLogo);
    connect(select, &QPushButton::clicked, this, &PropertiesDialog::selectLogo);

    // Builds one titled group holding a length-limited memo and its notes, and returns both so the
    // caller can place the box and keep the memo.
    const auto memoBox = [&](const char* title, const char* name,
                             std::initializer_list<const char*> notes) {
        auto* box = new QGroupBox(page);
        m_captions.group(box, title);
        auto* boxLayout = new QVBoxLayout(box);
        QPlainTextEdit* memo = makeMemo(name, box);
        m_captions.custom(memo, title,
                          [memo](const QString& text) { memo->setAccessibleName(text); });
        memo->setFixedHeight(72);
        boxLayout->addWidget(memo);
        for (const char* note : notes) {
            auto* label = new QLabel(box);
            m_captions.label(label, note);
            label->setWordWrap(true);
            boxLayout->addWidget(label);
        }
        return std::pair{box, memo};
    };
    auto [company, companyMemo] = memoBox(
        QT_TR_NOOP("Company Address Information:"), "CompanyInfo",
        {QT_TR_NOOP("Company address information will be displayed/printed in block #2."),
         QT_TR_NOOP("Customer address information will be displayed/printed in block #3.")});
    auto [prepared, preparedMemo] =
        memoBox(QT_TR_NOOP("Prepared by:"), "PRBY",
                {QT_TR_NOOP("Prepared by information will be displayed/printed in block #4.")});
    m_companyInfo = companyMemo;
    m_preparedBy = preparedMemo;
    layout->addWidget(company, 1, 1);
    layout->addWidget(prepared, 2, 1);
    layout->setRowStretch(3, 1);
    layout->setColumnStretch(1, 1);
    return page;
}

QButtonGroup* PropertiesDialog::choiceGroup(QWidget* parent, const char* prefix,
                                            const QStringList& captions, QLayout* layout) {
    auto* group = new QButtonGroup(parent);
    for (int i = 0; i < captions.size(); ++i) {
        auto* radio = new QRadioButton(captions[i], parent);
        // The name is the prefix and a three-digit, one-based number, so the first fan pressure
        // button is "FP001".
        radio->setObjectName(
            QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i + 1, 3, 10, QLatin1Char('0')));
        // Button ids are zero-based, matching the unit indexes that show() checks and state()
        // reads back.
        group->addButton(radio, i);
        layout->addWidget(radio);
        // Every unit choice is locked while an analysis is active.
        m_locked.push_back(radio);
    }
    return group;
}

QWidget* PropertiesDialog::buildUnits() {
    auto* page = new QWidget(this);
    auto* layout = new QGridLayout(page);
    auto* heading = new QLabel(page);
    m_captions.label(heading, QT_TR_NOOP("Engineering units:"));
    layout->addWidget(heading, 0, 0, 1, 3);
    const auto unitBox = [&](const char* title, const char* prefix, UnitQuantity quantity) {
        auto* box = new QGroupBox(page);
        m_captions.group(box, title);
        auto* boxLayout = new QVBoxLayout(box);
        QButtonGroup* group = choiceGroup(box, prefix, unitCaptions(quantity), boxLayout);
        boxLayout->addStretch(1);
        return std::pair{box, group};
    };
    auto* fan = new QGroupBox(page);
    m_captions.group(fan, QT_TR_NOOP("Fan Application"));
    auto* fanLayout = new QHBoxLayout(fan);
    auto [fanPressure, fanPressureGroup] =
        unitBox(QT_TR_NOOP(" Pressure Units "), "FP", UnitQuantity::FanPressure);
    auto [fanFlow, fanFlowGroup] = unitBox(QT_TR_NOOP(" Flow Units "), "FF", UnitQuantity::FanFlow);
    fanLayout->addWidget(fanPressure);
    fanLayout->addWidget(fanFlow);
    auto* pump = new QGroupBox(page);
    m_captions.group(pump, QT_TR_NOOP("Pump Application"));
    auto* pumpLayout = new QHBoxLayout(pump);
    auto [pumpPressure, pumpPressureGroup] =
        unitBox(QT_TR_NOOP(" Pressure Units "), "PP", UnitQuantity::PumpPressure);
    auto [pumpFlow, pumpFlowGroup] =
        unitBox(QT_TR_NOOP(" Flow Units "), "PF", UnitQuantity::PumpFlow);
    pumpLayout->addWidget(pumpPressure);
    pumpLayout->addWidget(pumpFlow);
    auto* power = new QGroupBox(page);
    m_captions.group(power, QT_TR_NOOP("Power"));
    auto* powerLayout = new QVBoxLayout(power);
    auto* powerUnits = new QGroupBox(power);
    m_captions.group(powerUnits, QT_TR_NOOP(" Units "));
    auto* powerUnitsLayout = new QVBoxLayout(powerUnits);
    // The power group has just two choices, with ids 0 for HP and 1 for kW.
    m_power = choiceGroup(powerUnits, "PW", {QStringLiteral("HP"), QStringLiteral("kW")},
                          powerUnitsLayout);
    powerLayout->addWidget(powerUnits);
    powerLayout->addStretch(1);
    m_fanPressure = fanPressureGroup;
    m_fanFlow = fanFlowGroup;
    m_pumpPressure = pumpPressureGroup;
    m_pumpFlow = pumpFlowGroup;
    layout->addWidget(fan, 1, 0);
    layout->addWidget(pump, 1, 1);
    layout->addWidget(power, 1, 2);
    QLabel* remark = lockRemark(page);
    layout->addWidget(remark, 2, 0, 1, 3);
    layout->setRowStretch(3, 1);
    return page;
}

QWidget* PropertiesDialog::buildCurrency() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* box = new QGroupBox(page);
    m_captions.group(box, QT_TR_NOOP("Program Currency"));
    auto* grid = new QGridLayout(box);
    m_currency = new QButtonGroup(box);
    const std::pair<QString, const char*> currencies[] = {
        {QStringLiteral("$"), QT_TR_NOOP("US Dollar")},
        {QStringLiteral("£ "), QT_TR_NOOP("British Pound")},
        {QStringLiteral("€"), QT_TR_NOOP("Euro")},
        {QString(), QT_TR_NOOP("User defined currency")},
    };
    // Button id 3 is the user-defined currency, the one whose text field is enabled below.
    for (int i = 0; i < 4; ++i) {
        auto* radio = new QRadioButton(currencies[i].first, box);
        radio->setObjectName(QStringLiteral("CUR%1").arg(i + 1, 3, 10, QLatin1Char('0')));
        m_currency->addButton(radio, i);
        m_locked.push_back(radio);
        auto* name = new QLabel(box);
        m_captions.label(name, currencies[i].second);
        grid->addWidget(radio, i, 0);
        grid->addWidget(name, i, 2);
    }
    m_customCurrency = new QLineEdit(box);
    m_customCurrency->setObjectName(QStringLiteral("CURRCUSTOM"));
    // The field cannot take more than maxCustomCurrencyLength characters.
    m_customCurrency->setMaxLength(maxCustomCurrencyLength);
    m_customCurrency->setFixedWidth(70);
    m_captions.custom(m_customCurrency, QT_TR_NOOP("User defined currency"),
                      [this](const QString& text) { m_customCurrency->setAccessibleName(text); });
    // The custom text sits in the column between the symbol buttons and the currency names, on the
    // row of the user-defined choice.
    grid->addWidget(m_customCurrency, 3, 1);
    grid->setColumnStretch(3, 1);
    m_locked.push_back(m_customCurrency);
    // The custom text field is editable only while the user-defined currency is checked and its
    // button is not locked by an active analysis.
    connect(m_currency, &QButtonGroup::idToggled, this, [this](int, bool) {
        m_customCurrency->setEnabled(m_currency->checkedId() == 3 &&
                                     m_currency->button(3)->isEnabled());
    });
    layout->addWidget(box);
    QLabel* remark = lockRemark(page);
    layout->addWidget(remark);
    layout->addStretch(1);
    return page;
}

QWidget* PropertiesDialog::buildNotation() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* box = new QGroupBox(page);
    m_captions.group(box, QT_TR_NOOP("Program number notation"));
    auto* grid = new QGridLayout(box);
    m_notation = new QButtonGroup(box);
    const std::pair<const char*, const char*> notations[] = {
        {QT_TR_NOOP("Automatic"), QT_TR_NOOP("Based on control panel settings.")},
        {"999,999.99",
         QT_TR_NOOP("Use comma to indicate thousands and point to indicate start of decimals.")},
        {"999.999,99",
         QT_TR_NOOP("Use point to indicate thousands and comma to indicate start of decimals.")},
    };
    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(box);
        radio->setObjectName(QStringLiteral("U%1").arg(i + 1, 3, 10, QLatin1Char('0')));
        // Only "Automatic" is translated; the two patterns are shown literally as examples of the
        // notation.
        if (i == 0)
            m_captions.button(radio, notations[i].first);
        else
            radio->setText(QString::fromLatin1(notations[i].first));
        m_notation->addButton(radio, i);
        m_locked.push_back(radio);
        auto* note = new QLabel(box);
        m_captions.label(note, notations[i].second);
        note->setWordWrap(true);
        grid->addWidget(radio, i, 0);
        grid->addWidget(note, i, 1);
    }
    grid->setColumnStretch(1, 1);
    layout->addWidget(box);
    QLabel* remark = lockRemark(page);
    layout->addWidget(remark);
    layout->addStretch(1);
    return page;
}

void PropertiesDialog::selectLogo() {
    // A cancelled logo dialog returns nothing and leaves the field as it was; a new text updates
    // the preview through the textChanged connection.
    if (const std::optional<QString> chosen = m_logoDialog->choose(m_logoFile->text()))
        m_logoFile->setText(*chosen);
    m_logoFile->setToolTip(m_logoFile->text());
}

bool PropertiesDialog::eventFilter(QObject* watched, QEvent* event) {
    // Only a left-button release inside the preview opens the dialog, so a press dragged off the
    // picture before release does nothing.
    if (watched == m_logoPreview && event->type() == QEvent::MouseButtonRelease) {
        const auto* click = static_cast<QMouseEvent*>(event);
        if (click->button() == Qt::LeftButton &&
            m_logoPreview->rect().contains(click->position().toPoint())) {
            selectLogo();
            // The release is consumed, so the label does not handle it further.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PropertiesDialog::fitScreen() {
    // Sized from the captions of the language in force, and never larger than the screen
    // (whose room a small laptop's panel shares). A hidden tab bar keeps the size of its old
    // captions until it is told that they changed.
    m_pages->tabBar()->updateGeometry();
    // The tab bar's size hint is refreshed first, then the page widget's, then the layout is
    // activated, so adjustSize measures captions in the current language.
    m_pages->updateGeometry();
    layout()->activate();
    adjustSize();
    // The parent's screen is preferred, so the dialog fits the screen its main window is on.
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
    // Without a screen the dialog keeps the size adjustSize gave it.
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    // Each dimension is capped on its own: a dialog 900 x 700 on a 1366 x 680 working area becomes
    // 900 x 680.
    resize(size().boundedTo(room.size()));
}

void PropertiesDialog::showLogo(const QString& file) {
    // A name that is not an existing file, an empty name included, hides the preview instead of
    // showing an empty frame.
    const QPixmap picture =
        QFileInfo(file).isFile() ? logoPicture(file, m_logoPreview->size()) : QPixmap();
    m_logoPreview->setPixmap(picture);
    m_logoPreview->setVisible(!picture.isNull());
    // The tooltip shows the whole path, which may not fit in the field.
    m_logoFile->setToolTip(file);
}

void PropertiesDialog::show(const Options& current, bool analysisActive) {
    namespace keys = settingskeys;
    // Locks and remarks are set first, so the currency handler run by the checks below already
    // sees the locked state.
    for (QWidget* control : m_locked)
        control->setEnabled(!analysisActive);
    for (QLabel* remark : m_lockRemarks)
        remark->setVisible(analysisActive);
    m_introduction->setChecked(current.L8);
    m_overview->setChecked(current.L9);
    const UnitSettings& units = current.units;
    check(m_fanPressure, units.fanPressure);
    check(m_fanFlow, units.fanFlow);
    check(m_pumpPressure, units.pumpPressure);
    check(m_pumpFlow, units.pumpFlow);
    check(m_power, units.power);
    // Checking the currency fires the idToggled handler, but the explicit setEnabled after it
    // decides the field's final state.
    check(m_currency, units.currency);
    // A user-defined currency shows its stored text; for another currency an existing text is kept
    // and an empty field is filled with "AAAA".
    if (units.currency == userDefinedCurrencyIndex)
        m_customCurrency->setText(units.customCurrency);
    else if (m_customCurrency->text().isEmpty())
        m_customCurrency->setText(QStringLiteral("AAAA"));
    m_customCurrency->setEnabled(!analysisActive && units.currency == userDefinedCurrencyIndex);
    // Only notations 1 and 2 are taken as given; any other value falls back to 0, Automatic.
    check(m_notation, current.notation >= 1 && current.notation <= 2 ? current.notation : 0);
    m_logoFile->setText(current.logoFile);
    showLogo(current.logoFile);
    // What was typed and cancelled is gone: the texts come from the store again.
    m_preparedBy->setPlainText(m_store.ReadLines(keys::user, keys::preparedBy).join(u'\n'));
    m_companyInfo->setPlainText(m_store.ReadLines(keys::user, keys::companyInfo).join(u'\n'));
    const int language = m_store.ReadInteger(keys::program, keys::language, 0);
    // A stored language outside 0 to maxLanguageIndex selects the first language.
    m_language->setCurrentIndex(language >= 0 && language <= maxLanguageIndex ? language : 0);
}

OptionsDialogState PropertiesDialog::state() const {
    OptionsDialogState dialog;
    // Each unit and choice field may be -1 if nothing in its group is checked.
    dialog.fanPressure = checkedIndex(m_fanPressure);
    dialog.fanFlow = checkedIndex(m_fanFlow);
    dialog.pumpPressure = checkedIndex(m_pumpPressure);
    dialog.pumpFlow = checkedIndex(m_pumpFlow);
    dialog.power = checkedIndex(m_power);
    dialog.currency = checkedIndex(m_currency);
    dialog.customCurrencyText = m_customCurrency->text();
    dialog.notation = checkedIndex(m_notation);
    dialog.L8 = m_introduction->isChecked();
    dialog.L9 = m_overview->isChecked();
    dialog.logoFile = m_logoFile->text();
    dialog.preparedBy = memoLines(m_preparedBy);
    dialog.companyInfo = memoLines(m_companyInfo);
    dialog.language = m_language->currentIndex();
    return dialog;
}

std::optional<OptionsDialogState>
PropertiesDialog::edit(const Options& current, bool analysisActive, std::optional<int> page) {
    // The controls are reloaded on every call, so changes from a cancelled earlier run are gone.
    show(current, analysisActive);
    // Without a requested page the dialog opens on the page it was left at last time.
    m_pages->setCurrentIndex(page.value_or(m_lastPage));
    fitScreen();
    const bool saved = exec() == QDialog::Accepted;
    // The page is remembered even when the dialog is cancelled.
    m_lastPage = m_pages->currentIndex();
    if (!saved)
        return std::nullopt;
    // The state is read only after acceptance; a cancel returns no value and the caller keeps its
    // options.
    return state();
}

void PropertiesDialog::changeEvent(QEvent* event) {
    // Captions are retranslated before the base class handles the event, and fitScreen() resizes
    // to the new captions on the next edit().
    if (event->type() == QEvent::LanguageChange)
        m_captions.retranslate();
    QDialog::changeEvent(event);
}

} // namespace wattmere
