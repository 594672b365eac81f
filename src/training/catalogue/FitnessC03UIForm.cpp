/*
 * Lists courses in pages of six, filtered by label chips and ordered by one sort button. Opening
 * the form asks for the label tree first; once its rows are built, the tree raises a change, and
 * that change requests the first page of courses. Later changes of chips or sorting take the same
 * way and restart from page one, while dragging to the end appends the next page. Replies are
 * checked against counters, so the answer to a superseded request changes nothing. A failure notes
 * what was asked for, and the retry button repeats it.
 */
#include "FitnessC03UIForm.h"

#include "ButtonJumpUtility.h"
#include "CourseGrid.h"
#include "FitnessC01Form.h"
#include "backend/KorvatoWebAPI.h"
#include "platform/engine/SceneObjects.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/pools/KorvatoObjectPool.h"
#include "shell/widgets/scrolling/ListEdges.h"

#include <QQuickItem>

void SearchLable::SetLable(const CourseLabelSub& label, QObject*, Handler handler)
{
    _onValueChange = std::move(handler);
    CourseLabelInfo = label;
    // With notification: a chip from the pool that changes state tells its new handler at once.
    _toggle.setIsOn(label.isOptFor == 1);
    _lable.setText(label.codeName);
}

void SearchLable::Start()
{
    if (std::exchange(m_listening, true))
        return;
    _toggle.OnValueChanged(this, [this](bool on) {
        if (_onValueChange)
            _onValueChange(on, this);
    });
}

void FitnessC03LableGroupItem::SetLabel(const CourseLabel& label, QObject* toggleGroup,
                                        const SearchLable::Handler& handler)
{
    KorvatoObjectPool* const pool = KorvatoObjectPool::Instance();
    // A row from the pool may still hold the chips of an earlier category: they go back first, and
    // those destroyed in the meantime are passed over.
    for (const QPointer<SearchLable>& chip : SearchLables) {
        if (chip)
            pool->UnSpawn(FitnessPrefabName::SearchLable, chip->item());
    }
    SearchLables.clear();
    CourseLabels = label;
    _title.setText(label.codeName);
    if (!_lableGroupRoot)
        return;
    for (const CourseLabelSub& subset : label.subsets) {
        QQuickItem* const object = pool->Spawn(FitnessPrefabName::SearchLable, _lableGroupRoot);
        auto* const chip = object ? GetComponent<SearchLable>(object) : nullptr;
        if (!chip)
            continue;
        chip->SetLable(subset, toggleGroup, handler);
        // Listed after it is set up, so a change raised inside SetLable does not count this chip
        // yet. InitLabelTreeUI raises one more change when all rows are complete.
        SearchLables << chip;
    }
}

void LabelTreeUI::InitLabelTree(const std::optional<QString>& group)
{
    const int request = ++m_request;
    KorvatoWebAPI::GetCourseLabelList(group.value_or(QString()),
                                      WhileAlive([this, request](const CourseLabelList& reply) {
                                          if (request == m_request)
                                              InitLabelTreeUI(reply);
                                      }),
                                      WhileAlive([this, request](const ResponseData&) {
                                          if (request == m_request && OnLabelTreeFailed)
                                              OnLabelTreeFailed();
                                      }));
}

void LabelTreeUI::InitLabelTreeUI(const CourseLabelList& reply)
{
    KorvatoObjectPool* const pool = KorvatoObjectPool::Instance();
    pool->UnSpawnAllChild(FitnessPrefabName::FitnessC03LableGroupItem, item());
    _labelTrees.clear();
    for (const CourseLabel& label : reply.data) {
        QQuickItem* const object = pool->Spawn(FitnessPrefabName::FitnessC03LableGroupItem, item());
        auto* const row = object ? GetComponent<FitnessC03LableGroupItem>(object) : nullptr;
        if (!row)
            continue;
        row->SetLabel(label, nullptr, [this](bool on, SearchLable* chip) { OnSearchLableValueChange(on, chip); });
        _labelTrees << row;
    }
    // This loads the courses after an opening, and it is raised even when the reply holds no
    // category. It follows the loop so that the request reads the full selection, preselected
    // chips included; requests that single chips caused on the way are superseded by it.
    Raise(true);
    item()->polish();
}

QStringList LabelTreeUI::GetAllSelectLabels() const
{
    QStringList uuids;
    for (const QPointer<FitnessC03LableGroupItem>& row : _labelTrees) {
        if (!row)
            continue;
        for (const QPointer<SearchLable>& chip : row->SearchLables) {
            if (chip && chip->_toggle.isOn())
                uuids << chip->CourseLabelInfo.uuid;
        }
    }
    return uuids;
}

void LabelTreeUI::DeselectAllTag()
{
    for (const QPointer<FitnessC03LableGroupItem>& row : _labelTrees) {
        if (!row)
            continue;
        for (const QPointer<SearchLable>& chip : row->SearchLables) {
            // Without notification, since three chips switched off one by one would mean three
            // requests for courses. The one change raised at the end covers them.
            if (chip)
                chip->_toggle.SetIsOnWithoutNotify(false);
        }
    }
    Raise(false);
}

void LabelTreeUI::OnSearchLableValueChange(bool on, SearchLable*)
{
    Raise(on);
}

void LabelTreeUI::Raise(bool on)
{
    OnLabelTreeValueChange.Raise(on);
}

void SortGroupUI::Awake()
{
    for (ToggleState* toggle : SortGroups) {
        toggle->OnValueChanged(this, [this, toggle](bool on) {
            // One order at a time, and a second press on it takes it off again.
            if (on) {
                // Pressing B while A is on switches A off, and A's own change is raised first; B's
                // follows, and its request supersedes the other. The loop runs for a button going
                // on, so switching the others off does not start it again.
                for (ToggleState* other : SortGroups) {
                    if (other != toggle)
                        other->setIsOn(false);
                }
            }
            OnValueChange.Raise(on);
        });
    }
}

int SortGroupUI::GetSort() const
{
    // The buttons exclude each other, so the first one found is the order: with SortByHot on, the
    // result is 1.
    for (std::size_t index = 0; index < SortGroups.size(); ++index) {
        if (SortGroups[index]->isOn())
            return int(index);
    }
    return -1;
}

void FitnessC03ClearTag::SetSelectedNumber(int number)
{
    // The form passes the number of chips that are on plus one. With no chip on, the tag shows 1
    // and the clear button is hidden; with two on, it shows 3 and the button appears.
    _ClearBtn.setActive(number > 1);
    _selectNumberText.setText(QString::number(number));
    _tag.setActive(number > 0);
}

void FitnessC03UIForm::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    if (_sortGroup)
        _sortGroup->OnValueChange.Add(this, [this](bool on) { OnSortValueChange(on); });
    if (_labelTree) {
        _labelTree->OnLabelTreeValueChange.Add(this, [this](bool on) { OnLabelTreeValueChange(on); });
        _labelTree->OnLabelTreeFailed = [this] {
            if (SerialId() == 0)
                return;
            // Page 0 stands for the label tree, as course pages count from 1. Retrying it rebuilds
            // the tree, which then requests the courses by itself.
            m_failedPage = 0;
            SetFormWebState(LoadState::Fail);
        };
    }
    if (_dragEnd)
        connect(_dragEnd, &DragEnd::OnDragToEnd, this, &FitnessC03UIForm::OnDragToEnd);
    RetryCourses.OnClick(this, [this] {
        if (m_failedPage == 0) {
            SetFormWebState(LoadState::Loading);
            if (_labelTree)
                _labelTree->InitLabelTree(_labUID);
            return;
        }
        // A failed first page is retried as a new list. A failed page 3 is retried with clear
        // false, so its cards join those of pages 1 and 2. Sorting and labels are read as they
        // stand at the press.
        RequestCourseShow(PageSize, m_failedPage, _sortGroup ? _sortGroup->GetSort() : -1, _labUID,
                          _labelTree ? _labelTree->GetAllSelectLabels() : QStringList(), m_failedPage == 1);
    });
}

void FitnessC03UIForm::OnOpen(const OpenRequest& request)
{
    // The pointer form of any_cast gives null when the payload is absent or is not a QString; both
    // mean the list of all courses.
    const QString* const uuid = std::any_cast<QString>(&request);
    _labUID = uuid ? std::optional(*uuid) : std::nullopt;
    SetTitle();
    // The cards of the last opening go; the list that this one asks for is the only one to come.
    ++m_list;
    _courseToShowListInfo.reset();
    currentPageNum = 1;
    CourseGrid::Clear(Cards());
    SetFormWebState(LoadState::None);
    if (_rootScrollRect)
        QMetaObject::invokeMethod(_rootScrollRect, "positionViewAtBeginning");
    if (_labelTree) {
        SetFormWebState(LoadState::Loading);
        _labelTree->InitLabelTree(_labUID);
    }
    UIViewForm::OnOpen(request);
}

void FitnessC03UIForm::SetTitle()
{
    const QString all = GameEntry::GetLocalText("Course list");
    if (!_labUID) {
        _title.setText(all);
        return;
    }
    const QString* const name = VarAreaName::Get();
    if (!name) {
        _title.setText(all);
        return;
    }
    // "Strength|Upper body" gives the title "Strength". A blank name gives an empty title, not the
    // general one.
    _title.setText(name->trimmed().isEmpty() ? QString() : name->section('|', 0, 0));
}

void FitnessC03UIForm::OnLabelTreeValueChange(bool on)
{
    OnSortValueChange(on);
    if (ClearTag)
        ClearTag->SetSelectedNumber((_labelTree ? _labelTree->SelectedCount() : 0) + 1);
}

void FitnessC03UIForm::OnSortValueChange(bool)
{
    RequestCourseShow(PageSize, 1, _sortGroup ? _sortGroup->GetSort() : -1, _labUID,
                      _labelTree ? _labelTree->GetAllSelectLabels() : QStringList(), true);
}

void FitnessC03UIForm::RequestCourseShow(int size, int page, int sort, const std::optional<QString>& group,
                                         const QStringList& labels, bool clear)
{
    // A new first page supersedes every request before it, and the old list's page count with them: until it has
    // come, a drag to the end asks for nothing.
    const int list = clear ? ++m_list : m_list;
    if (clear)
        _courseToShowListInfo.reset();
    // currentPageNum moves ahead at once and is put back on a failure. With page 2 shown and page
    // 3 failing, before is 2, so the next drag asks for 3 again.
    const int before = currentPageNum;
    SetFormWebState(LoadState::Loading);
    currentPageNum = page;
    KorvatoWebAPI::GetCourseListByGroupUuidAndCourseLabeslUuids(
        size, page, sort, group.value_or(QString()), labels,
        WhileOpen([this, list, clear](const CourseToShowListInfo& reply) {
            if (list != m_list)
                return;
            _courseToShowListInfo = reply;
            AddCourseShowUI(reply, clear);
            if (_dragEnd)
                _dragEnd->SetCanTriggerEnd();
        }),
        WhileOpen([this, list, page, before, clear](const ResponseData&) {
            if (list != m_list)
                return;
            // The page was not had: the list stays where it was, and that page can be asked for again, by the
            // retry button or by dragging to the end once more.
            currentPageNum = clear ? 1 : before;
            // A failed first page empties the list, since the cards still in view belong to the
            // earlier request.
            if (clear) {
                _courseToShowListInfo.reset();
                CourseGrid::Clear(Cards());
            }
            m_failedPage = page;
            SetFormWebState(LoadState::Fail);
            if (_dragEnd && !clear)
                _dragEnd->SetCanTriggerEnd();
        }));
}

void FitnessC03UIForm::AddCourseShowUI(const CourseToShowListInfo& reply, bool clear)
{
    KorvatoPagedListAdapter* const cards = Cards();
    if (clear)
        CourseGrid::Clear(cards);
    // An empty first page means that no course matches. An empty later page stays a success,
    // because the cards of the pages before it are still in view.
    SetFormWebState(clear && reply.data.isEmpty() ? LoadState::SuccessNotData : LoadState::Success);
    CourseGrid::Append(cards, reply.data);
}

void FitnessC03UIForm::OnDragToEnd()
{
    // With totalPage 3, drags at pages 1 and 2 ask for 2 and 3, and a drag at page 3 does nothing.
    // While a first page is pending there is no count to compare with.
    if (!_courseToShowListInfo || currentPageNum >= _courseToShowListInfo->totalPage)
        return;
    RequestCourseShow(PageSize, currentPageNum + 1, _sortGroup ? _sortGroup->GetSort() : -1, _labUID,
                      _labelTree ? _labelTree->GetAllSelectLabels() : QStringList(), false);
}

int FitnessC03UIForm::CardCount() const
{
    return CourseGrid::Count(Cards());
}

KorvatoPagedListAdapter* FitnessC03UIForm::Cards() const
{
    return CourseGrid::Find(item(), "CourseCards");
}

void FitnessC03UIForm::OnButtonClickMessage(const ButtonMessage& message)
{
    UIViewForm::OnButtonClickMessage(message);
    // Visible() is tested for the search, a button name that FitnessC01Form answers to as well; a
    // hidden list must not open a second search.
    if (message.ButtonName == "search" && Visible())
        PushAndOpen(UIFormAssetNames::GetAssetBundleName(UIFormAssetNames::View_Search));
    else if (message.ButtonName == "ClearSelectTag" && _labelTree)
        _labelTree->DeselectAllTag();
    else if (message.ButtonName == "CourseToShow")
        ButtonJumpUtility::GoToCourseDetial(message, this);
}
