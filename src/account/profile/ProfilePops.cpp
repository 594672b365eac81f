/*
 * Each pop-up edits one profile value in the same cycle. SetPopValue loads the current value into
 * the pop-up's widget and stores the page's callback. A press of the save button then runs
 * OnSaveBtnClick, which reads the widget back and passes the value to that callback. The press
 * handler shared by the pop-ups hides the enclosing pop-up on true and leaves it open on false.
 * The callback stays stored until the next SetPopValue, so the page has to fill the pop-up before
 * each showing.
 */
#include "ProfilePops.h"

#include "shell/widgets/text/KorvatoExtension.h"

namespace {

// Climbs from the behaviour's own item to the nearest UIPopup, so the behaviour may sit on the
// pop-up itself or deep inside it. Without such an ancestor nothing happens.
void HidePopupOf(Behaviour& behaviour)
{
    for (QQuickItem* item = behaviour.item(); item; item = item->parentItem()) {
        if (auto* const popup = qobject_cast<UIPopup*>(item))
            return popup->Hide();
    }
}

} // namespace

void ProfilePopBase::Start()
{
    // The virtual call runs the page's callback first, so the page receives the value before the
    // pop-up is hidden.
    SaveBtn.OnClick(this, [this] {
        if (OnSaveBtnClick())
            HidePopupOf(*this);
    });
}

void InputFieldPop::Awake()
{
    KorvatoExtension::AddFilterSymbol(&Nickname);
    Nickname.OnValueChanged(this, [this](const QString& text) { SaveBtn.setInteractable(!text.isEmpty()); });
}

void InputFieldPop::SetPopValue(const QString& nickname, std::function<void(const QString&)> changed)
{
    Nickname.setText(nickname);
    // Set here as well, so the button's first state does not depend on setText raising the change
    // handler.
    SaveBtn.setInteractable(!nickname.isEmpty());
    OnChangeNickName = std::move(changed);
}

bool InputFieldPop::OnSaveBtnClick()
{
    // Repeats the button's rule, so an empty name cannot reach the page even if a press gets
    // through.
    if (Nickname.text().isEmpty())
        return false;
    if (OnChangeNickName)
        OnChangeNickName(Nickname.text());
    return true;
}

void SelectSexPop::Awake()
{
    // May find nothing, which is why the other methods test the pointer before use.
    SelectSex = GetComponent<::SelectSex>(item());
}

void SelectSexPop::SetPopValue(int sex, std::function<void(int)> changed)
{
    // 0 switches the man toggle on; every other number counts as a woman.
    if (SelectSex)
        SelectSex->SetSex(sex == 0);
    OnChangeNickName = std::move(changed);
}

bool SelectSexPop::OnSaveBtnClick()
{
    // The reverse of SetPopValue: man on gives 0, otherwise 1. Without the toggle pair the
    // callback is skipped, yet the pop-up still closes.
    if (OnChangeNickName && SelectSex)
        OnChangeNickName(SelectSex->GetSex() ? 0 : 1);
    return true;
}

void SelectBirthdayPop::SetPopValue(QDate birthday, std::function<void(QDate)> changed)
{
    SelectBirthday.InitWithDate(birthday);
    OnChangeBirthday = std::move(changed);
}

bool SelectBirthdayPop::OnSaveBtnClick()
{
    if (OnChangeBirthday)
        OnChangeBirthday(SelectBirthday.SelectedValue());
    return true;
}

void SelectAreaPop::SetPopValue(const AreaProvince& table, int province, int city,
                                std::function<void(const QString&)> changed)
{
    // SelectBirthday is the city picker here; AreaTable turns the backend's provinces into the
    // table it works with.
    SelectBirthday.SetInitDate(Profile::AreaTable(table), province, city);
    OnChangeBirthday = std::move(changed);
}

bool SelectAreaPop::OnSaveBtnClick()
{
    const QString area = SelectBirthday.SelectedValue();
    // The picker has no area to offer, so the pop-up stays open and the page is not called.
    if (area.isEmpty())
        return false;
    if (OnChangeBirthday)
        OnChangeBirthday(area);
    return true;
}

void RealNameInputField::Awake()
{
    Realname.setCharacterLimit(CharacterLimit);
    KorvatoExtension::AddFilterSymbol(&Realname);
    Realname.OnValueChanged(this, [this](const QString& text) {
        SaveBtn.setInteractable(!text.isEmpty());
        deleteBtn.setActive(!text.isEmpty());
    });
    deleteBtn.OnClick(this, [this] { Realname.setText({}); });
}

void RealNameInputField::SetPopValue(const QString& name, std::function<void(const QString&)> changed)
{
    Realname.setText(name);
    SaveBtn.setInteractable(!name.isEmpty());
    deleteBtn.setActive(!name.isEmpty());
    OnChangeRealName = std::move(changed);
}

bool RealNameInputField::OnSaveBtnClick()
{
    // Trimmed for the test only: a field holding just spaces enables the button but is refused
    // here, while an accepted name goes out untrimmed.
    if (Realname.text().trimmed().isEmpty())
        return false;
    if (OnChangeRealName)
        OnChangeRealName(Realname.text());
    return true;
}

void SelectHeightAndWeightPop::SetPopValue(float start, std::function<void(float)> changed)
{
    Ruler.SetSstartValue(start);
    OnChangeHeight = std::move(changed);
}

bool SelectHeightAndWeightPop::OnSaveBtnClick()
{
    // The ruler's reading goes out unconverted; one class serves height and weight, so the unit is
    // the callback's concern.
    if (OnChangeHeight)
        OnChangeHeight(Ruler.GetValue());
    return true;
}

void ExperienceSportsPop::SetPopValue(const ExperienceSports& dictionary, int selected,
                                      std::function<void(int)> changed)
{
    if (auto* const list = GetComponent<ExperienceSportsUIComp>(item()))
        list->SetExperienceSports(dictionary, selected);
    OnChangeHeight = std::move(changed);
}

bool ExperienceSportsPop::OnSaveBtnClick()
{
    // The list is looked up again at each use, not kept; if it is absent, saving only closes the
    // pop-up.
    if (auto* const list = GetComponent<ExperienceSportsUIComp>(item()); list && OnChangeHeight)
        OnChangeHeight(list->GetValue());
    return true;
}

void SportPurposePop::SetPopValue(const SportPurpose& dictionary, const QList<int>& selected,
                                  std::function<void(const QList<int>&)> changed)
{
    if (auto* const list = GetComponent<SportPurposeUIComp>(item()))
        list->SetSportPurpose(dictionary, selected);
    OnChangeHeight = std::move(changed);
}

bool SportPurposePop::OnSaveBtnClick()
{
    // Having no row on is a valid answer: the page then receives an empty list.
    if (auto* const list = GetComponent<SportPurposeUIComp>(item()); list && OnChangeHeight)
        OnChangeHeight(list->GetValue());
    return true;
}

void DontMovePartsPop::SetPopValue(const DontMoveParts& dictionary, const QList<int>& selected,
                                   std::function<void(const QList<int>&)> changed)
{
    if (auto* const list = GetComponent<DontMovePartsUIComp>(item()))
        list->SetSportPurpose(dictionary, selected);
    OnChangeHeight = std::move(changed);
}

bool DontMovePartsPop::OnSaveBtnClick()
{
    if (auto* const list = GetComponent<DontMovePartsUIComp>(item()); list && OnChangeHeight)
        OnChangeHeight(list->GetValue());
    return true;
}
