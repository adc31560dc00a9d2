/*
 * Shows a help file in a window: the engine's contents, index and search widgets in tabs, and a
 * THelpBrowser that takes every page and resource from the THelpFile, not from the disk. Each way
 * of picking a topic, whether a contents click, the index, a search result, Home or a link, ends
 * in THelpBrowser::ShowPage, which refuses addresses that the file does not hold. The browser's
 * sourceChanged then drives FollowInContents to mark the matching contents entry. The window owns
 * the file, takes its place and size from the settings named by the placement key when it is built
 * and writes them back when it goes.
 */
#include "help_window.h"

#include <QBoxLayout>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTextFrame>
#include <QToolBar>

#include "help_file.h"
#include "reg_ini_file.h"
#include "screen_fit.h"

namespace {

// One section name is used both to read the place and size and to write them back.
const QString PlacementSection = QStringLiteral("HelpWindow");

QUrl WithoutAnchor(QUrl url)
{
    url.setFragment(QString());
    return url;
}

// The entry below `parent` (itself included) whose address is `url`; with `samePage`, the
// first whose address names the page of `url`.
QModelIndex FindEntry(const QHelpContentModel& model, const QModelIndex& parent, const QUrl& url, bool samePage)
{
    // An invalid index is the model's root, which has no item of its own to compare.
    if (parent.isValid()) {
        const QUrl entry = model.contentItemAt(parent)->url();
        if (samePage ? WithoutAnchor(entry) == WithoutAnchor(url) : entry == url)
            return parent;
    }
    for (int row = 0; row < model.rowCount(parent); ++row) {
        // The search goes depth first, taking a parent before its children and earlier rows before
        // later ones, so the first match in that order wins.
        const QModelIndex found = FindEntry(model, model.index(row, 0, parent), url, samePage);
        if (found.isValid())
            return found;
    }
    return {};
}

} // namespace

THelpBrowser::THelpBrowser(THelpFile& file, QWidget* parent) : QTextBrowser(parent), FFile(file)
{
    // The browser itself would hand every address that is not a local file to the desktop.
    setOpenLinks(false);
    // An address in the file is shown here; a web address not in it goes to the desktop, and any
    // other address is ignored.
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (!ShowPage(url) && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")))
            QDesktopServices::openUrl(url);
    });
}

QVariant THelpBrowser::loadResource(int type, const QUrl& name)
{
    const QString page = FFile.PageOf(name.isRelative() ? source().resolved(name) : name);
    // A name that the file lacks gets empty bytes, which HelpResource turns into a blank picture
    // when a picture is asked for.
    return HelpResource(type, page.isEmpty() ? QByteArray() : FFile.PageData(page));
}

bool THelpBrowser::ShowPage(const QUrl& url)
{
    if (FFile.PageOf(url).isEmpty())
        return false;
    // An address equal to the one shown is not loaded again; only its anchor is scrolled to.
    if (url != source())
        setSource(url);
    else if (url.hasFragment())
        scrollToAnchor(url.fragment());
    return true;
}

void THelpBrowser::doSetSource(const QUrl& url, QTextDocument::ResourceType type)
{
    QTextBrowser::doSetSource(url, type);
    // The margin is set before the scroll, since an anchor near the end of a page can reach the
    // top only once the room below exists.
    KeepRoomBelowPage();
    if (url.hasFragment())
        scrollToAnchor(url.fragment());
}

void THelpBrowser::resizeEvent(QResizeEvent* e)
{
    QTextBrowser::resizeEvent(e);
    // The room below follows the viewport's height, so it is set again on each resize.
    KeepRoomBelowPage();
}

void THelpBrowser::KeepRoomBelowPage()
{
    QTextFrame* root = document()->rootFrame();
    QTextFrameFormat format = root->frameFormat();
    // With an anchor, the page gets a blank margin as tall as the viewport, so an anchor on the
    // last line can still be scrolled to the top; a viewport 400 pixels tall gives 400 pixels
    // below the text. Without an anchor, the document's own margin is used.
    const qreal room = source().hasFragment() ? viewport()->height() : document()->documentMargin();
    // A margin that is already right is left alone rather than set again.
    if (format.bottomMargin() == room)
        return;
    format.setBottomMargin(room);
    root->setFrameFormat(format);
}

THelpWindow::THelpWindow(std::unique_ptr<THelpFile> file, const QString& placementKey)
    : QWidget(nullptr, Qt::Window), FFile(std::move(file)), FPlacementKey(placementKey)
{
    setObjectName(QStringLiteral("HelpWindow"));
    // Closing the help window, even as the last one open, does not end the application.
    setAttribute(Qt::WA_QuitOnClose, false);
    // A closed help window lets go of its file and the page it showed.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(FFile->Title().isEmpty() ? QStringLiteral("Help") : FFile->Title());
    QHelpEngine& engine = FFile->Engine();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(this);
    layout->addWidget(bar);
    auto* splitter = new QSplitter(this);
    layout->addWidget(splitter, 1);

    auto* tabs = new QTabWidget(splitter);
    tabs->setObjectName(QStringLiteral("HelpNavigation"));
    // The engine's widgets are put into this window's tabs, which makes them children of the
    // window; the destructor relies on this.
    tabs->addTab(engine.contentWidget(), QStringLiteral("Contents"));
    auto* indexPage = new QWidget;
    auto* indexLayout = new QVBoxLayout(indexPage);
    auto* indexFilter = new QLineEdit(indexPage);
    indexFilter->setPlaceholderText(QStringLiteral("Type a word to look for"));
    indexLayout->addWidget(indexFilter);
    indexLayout->addWidget(engine.indexWidget(), 1);
    tabs->addTab(indexPage, QStringLiteral("Index"));
    auto* searchPage = new QWidget;
    auto* searchLayout = new QVBoxLayout(searchPage);
    QHelpSearchEngine* search = engine.searchEngine();
    searchLayout->addWidget(search->queryWidget());
    searchLayout->addWidget(search->resultWidget(), 1);
    tabs->addTab(searchPage, QStringLiteral("Search"));

    FBrowser = new THelpBrowser(*FFile, splitter);
    FBrowser->setObjectName(QStringLiteral("HelpBrowser"));
    // The browser, the splitter's second widget, takes the larger share of the width.
    splitter->setStretchFactor(1, 3);

    QAction* back = bar->addAction(QIcon::fromTheme(QStringLiteral("go-previous")), QStringLiteral("Back"),
                                   FBrowser, &QTextBrowser::backward);
    QAction* forward = bar->addAction(QIcon::fromTheme(QStringLiteral("go-next")), QStringLiteral("Forward"),
                                      FBrowser, &QTextBrowser::forward);
    bar->addAction(QIcon::fromTheme(QStringLiteral("go-home")), QStringLiteral("Home"), this,
                   [this] { ShowTopic(QString(), QString()); });
    // Both stay off until the browser reports history to move through.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(FBrowser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(FBrowser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);

    QHelpContentWidget* contents = engine.contentWidget();
    // The contents are built after the window, so once they exist the top level is opened and the
    // entry of the page already shown is marked.
    connect(engine.contentModel(), &QHelpContentModel::contentsCreated, contents, [this, contents] {
        contents->expandToDepth(0);
        FollowInContents(FBrowser->source());
    });
    const auto show = [this](const QUrl& url) { FBrowser->ShowPage(url); };
    // One click on an entry of the contents shows its topic.
    connect(contents, &QHelpContentWidget::linkActivated, this, show);
    connect(contents, &QTreeView::clicked, this, [this, &engine, show](const QModelIndex& entry) {
        // A click on no item gives a null item, which is ignored.
        if (QHelpContentItem* item = engine.contentModel()->contentItemAt(entry))
            show(item->url());
    });
    connect(FBrowser, &QTextBrowser::sourceChanged, this, &THelpWindow::FollowInContents);
    connect(engine.indexWidget(), &QHelpIndexWidget::documentActivated, this,
            [show](const QHelpLink& document, const QString&) { show(document.url); });
    // A word with several topics opens the chooser rather than showing one page.
    connect(engine.indexWidget(), &QHelpIndexWidget::documentsActivated, this, &THelpWindow::ChooseTopic);
    connect(indexFilter, &QLineEdit::textChanged, engine.indexWidget(),
            [&engine](const QString& text) { engine.indexWidget()->filterIndices(text); });
    // Return in the filter field opens the index entry that the filter has made current.
    connect(indexFilter, &QLineEdit::returnPressed, engine.indexWidget(),
            &QHelpIndexWidget::activateCurrentItem);
    connect(search->queryWidget(), &QHelpSearchQueryWidget::search, search,
            [search] { search->search(search->queryWidget()->searchInput()); });
    connect(search->resultWidget(), &QHelpSearchResultWidget::requestShowLink, this, show);
    // The collection is new each time, so the search index is built for it here.
    search->reindexDocumentation();

    resize(760, 540);
    // With an empty key, no place is read here and none is written when the window goes.
    if (!FPlacementKey.isEmpty()) {
        const TRegIniFile registry(FPlacementKey);
        const QPoint place(registry.ReadInteger(PlacementSection, QStringLiteral("Left"), 0),
                           registry.ReadInteger(PlacementSection, QStringLiteral("Top"), 0));
        // A size that was never written reads as 0, and the check below then keeps the 760 by 540
        // set above.
        const QSize size(registry.ReadInteger(PlacementSection, QStringLiteral("Width"), 0),
                         registry.ReadInteger(PlacementSection, QStringLiteral("Height"), 0));
        // The frame's place and the size inside it, made to fit the screen at that place (the
        // primary screen when none of today's screens is there).
        if (size.width() >= 200 && size.height() >= 150) {
            const QRect onScreen = FitOnScreen(place, size);
            resize(onScreen.size());
            move(onScreen.topLeft());
        }
    }
}

THelpWindow::~THelpWindow()
{
    if (!FPlacementKey.isEmpty()) {
        // The place is the position of the frame and the size of the inside, the pair that the
        // constructor reads back.
        const QRect place(pos(), size());
        TRegIniFile registry(FPlacementKey);
        registry.WriteInteger(PlacementSection, QStringLiteral("Left"), place.x());
        registry.WriteInteger(PlacementSection, QStringLiteral("Top"), place.y());
        registry.WriteInteger(PlacementSection, QStringLiteral("Width"), place.width());
        registry.WriteInteger(PlacementSection, QStringLiteral("Height"), place.height());
    }
    // The engine's widgets go before the engine they show.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

QHelpContentWidget* THelpWindow::Contents() const
{
    return FFile->Engine().contentWidget();
}

void THelpWindow::ShowTopic(const QString& page, const QString& anchor)
{
    // An empty page, as Home passes, stands for the file's default page.
    const QString shown = page.isEmpty() ? FFile->DefaultPage() : page;
    // A page the file lacks, or a default page it lacks, is answered with a note in the browser.
    if (!FBrowser->ShowPage(FFile->PageUrl(shown, anchor)))
        FBrowser->setHtml(QStringLiteral("<p>The topic %1 is not in this help file.</p>").arg(shown.toHtmlEscaped()));
}

QModelIndex THelpWindow::ContentsEntry(const QUrl& url) const
{
    const QHelpContentModel& model = *FFile->Engine().contentModel();
    // An exact match comes first; failing that, any entry for the same page. For "a.htm#b", an
    // entry "a.htm#b" wins over "a.htm", and with only "a.htm#c" listed, that entry is taken.
    const QModelIndex exact = FindEntry(model, QModelIndex(), url, false);
    return exact.isValid() ? exact : FindEntry(model, QModelIndex(), url, true);
}

void THelpWindow::FollowInContents(const QUrl& url)
{
    QHelpContentWidget* contents = Contents();
    const QHelpContentModel& model = *FFile->Engine().contentModel();
    // An entry chosen in the contents stays current while its page is shown.
    if (QHelpContentItem* current = model.contentItemAt(contents->currentIndex());
        current && current->url() == url)
        return;
    const QModelIndex entry = ContentsEntry(url);
    if (!entry.isValid())
        return;
    // The entry is made current and scrolled into view, which also opens its parents.
    contents->setCurrentIndex(entry);
    contents->scrollTo(entry);
}

QString THelpWindow::ContentsPath(const QModelIndex& entry) const
{
    QStringList titles;
    // The walk goes up from the entry; the title of a top-level entry is kept only when the entry
    // itself is at the top, so Book > Chapter > Topic gives "Chapter > Topic", and Book alone
    // gives "Book".
    for (QModelIndex at = entry; at.isValid(); at = at.parent())
        if (at.parent().isValid() || titles.isEmpty())
            titles.prepend(at.data().toString());
    return titles.join(QStringLiteral(" > "));
}

void THelpWindow::ChooseTopic(const QList<QHelpLink>& topics, const QString& word)
{
    QDialog chooser(this);
    chooser.setObjectName(QStringLiteral("TopicChooser"));
    chooser.setWindowTitle(QStringLiteral("Topics Found"));
    auto* layout = new QVBoxLayout(&chooser);
    layout->addWidget(new QLabel(QStringLiteral("Choose a topic for \"%1\":").arg(word)));
    auto* list = new QListWidget(&chooser);
    for (const QHelpLink& topic : topics) {
        const QModelIndex entry = ContentsEntry(topic.url);
        // A topic outside the contents is listed by the title the index gives it.
        auto* item = new QListWidgetItem(entry.isValid() ? ContentsPath(entry) : topic.title, list);
        item->setData(Qt::UserRole, topic.url);
    }
    // The first row is made current so that Display works at once; with no topics there is no
    // current item, and the check after exec catches that.
    list->setCurrentRow(0);
    // The list is made wide enough for its longest line together with its frame and a vertical
    // scroll bar.
    list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth() +
                          list->verticalScrollBar()->sizeHint().width());
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, &chooser);
    buttons->addButton(QStringLiteral("Display"), QDialogButtonBox::AcceptRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &chooser, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &chooser, &QDialog::reject);
    connect(list, &QListWidget::itemActivated, &chooser, &QDialog::accept);
    // Display, a double click or Enter on an item each accept, and the page of the current row is
    // shown.
    if (chooser.exec() == QDialog::Accepted && list->currentItem())
        FBrowser->ShowPage(list->currentItem()->data(Qt::UserRole).toUrl());
}
