/*
 * Keeps the login and the profile in the settings store, their texts encrypted, and sends the
 * user's changes to the backend. Reading goes through ReadEncrypted, which yields nothing when a
 * record is missing or does not decrypt. A typical change edits the stored profile through
 * ChangeProfile, then goes out through SendChange, which reports failures and calls `answered`.
 * Changes of personal data also reload the whole profile through InitUserData, which checks by the
 * token header that the user is still the same.
 */
#include "UserDataConfigComponent.h"

#include "SymmetryEncrypt.h"
#include "UserDataStore.h"
#include "backend/KorvatoWebAPI.h"
#include "backend/records/WireTime.h"
#include "shell/GameEntry.h"
#include "shell/forms/UIStack.h"

using namespace UserDataStore;

namespace {

const QString LoginItem = "UserLoginData";
const QString ProfileItem = UserInfoVO::SettingName;
/// Marks a sex or birthday that the user has not confirmed yet.
const QString FakeStr = "#false#";

// These numbers go to the backend and are looked up as `setType` in the stored profile, so they
// must not be renumbered.
enum SportsSetType { SportPurposeSet = 1, ExperienceSet = 2, DontMovePartsSet = 3 };

using Cipher = QString (*)(const QString&);

// Works in place with either direction. A new secret field has to be added to this list, or it is
// stored in plain text.
void ApplyToSecrets(UserLoginData& login, Cipher cipher)
{
    for (QString* text : {&login.token, &login.phoneArea, &login.phoneNumber, &login.version})
        *text = cipher(*text);
}

// Walks the fields of `userInfo` by reflection, so a new QString there is covered without a change
// here. The guide, the numbers and the other parts of the profile stay plain.
void ApplyToSecrets(UserInfoVO& profile, Cipher cipher)
{
    Json::ForEachField(profile.userInfo, [cipher]<typename T>(QLatin1String name, T& field) {
        if constexpr (std::same_as<T, QString>) {
            if (name != QLatin1String("guide"))
                field = cipher(field);
        }
    });
}

// Takes the record by value, since encryption overwrites its fields and the caller's copy must
// stay readable.
template <typename Record>
void StoreEncrypted(const QString& item, Record record)
{
    ApplyToSecrets(record, SymmetryEncrypt::Encrypto);
    SettingSetObject<Record>(SettingTpye::UserInfo, item, record);
}

template <typename Record>
std::optional<Record> ReadEncrypted(const QString& item)
{
    std::optional<Record> record = SettingGetObject<Record>(SettingTpye::UserInfo, item);
    // One field that does not decrypt discards the whole record, so callers see a missing login or
    // profile rather than a half-readable one.
    try {
        if (record)
            ApplyToSecrets(*record, SymmetryEncrypt::Decrypto);
        return record;
    } catch (const Error&) {
        return std::nullopt;
    }
}

// The entry is there even without a token, so a header built from a login is never empty;
// GetHeader relies on that to tell "not loaded yet" from "no token".
UserDataConfigComponent::Header HeaderOf(const UserLoginData& login)
{
    return {{"token", login.HasToken() ? login.token : QString()}};
}

// Parts that are not numbers are dropped, among them the empty one after the last bar: "1|3|"
// gives 1 and 3, and an empty text gives no index.
QList<int> ToIndices(const QString& text)
{
    QList<int> indices;
    for (const QString& part : text.split('|')) {
        bool isNumber = false;
        if (const int index = part.toInt(&isNumber); isNumber)
            indices << index;
    }
    return indices;
}

// Ends every index with a bar, so 1 and 3 become "1|3|"; no selection becomes an empty text.
QString FromIndices(const QList<int>& indices)
{
    QString text;
    for (const int index : indices)
        text += QString::number(index) + '|';
    return text;
}

void ShowMessage(const ResponseData& reply)
{
    GameEntry::UIStack->ShowToastPop(reply.msg);
}

} // namespace

void UserDataConfigComponent::SetUserLoginData(UserLoginData data)
{
    // Must run before the new login is stored, as it compares with the old token. Logging in again
    // with the same token keeps the profile; data without a token clears it even if none was
    // stored before.
    if (!data.HasToken() || data.token != GetUserLoginData().value_or(UserLoginData()).token) {
        SettingSetObject<UserInfoVO>(SettingTpye::UserInfo, ProfileItem, std::nullopt);
        KorvatoWebAPI::ForgetUser();
    }
    // The header is built before `data` is moved away in the next line.
    TokenHeader = HeaderOf(data);
    StoreEncrypted(LoginItem, std::move(data));
}

std::optional<UserLoginData> UserDataConfigComponent::GetUserLoginData() const
{
    return ReadEncrypted<UserLoginData>(LoginItem);
}

const UserDataConfigComponent::Header& UserDataConfigComponent::GetHeader()
{
    // Filled on first use, for a login kept from an earlier run. Without a stored login it stays
    // empty, and the next call looks again.
    if (TokenHeader.isEmpty()) {
        if (const std::optional<UserLoginData> login = GetUserLoginData())
            TokenHeader = HeaderOf(*login);
    }
    return TokenHeader;
}

std::optional<UserInfoVO> UserDataConfigComponent::ReadProfile() const
{
    return ReadEncrypted<UserInfoVO>(ProfileItem);
}

void UserDataConfigComponent::StoreProfile(UserInfoVO profile)
{
    Log::Info("inUserInfo.guide: " + profile.userInfo.guide);
    StoreEncrypted(ProfileItem, std::move(profile));
}

void UserDataConfigComponent::InitUserData(Action ok, Action fail)
{
    // `user` is a copy of the header at the time of the request, so comparing it with the current
    // one when the reply arrives reveals a logout or another login in between.
    const auto store = [=, this, user = GetHeader()](const UserInfo& reply) {
        // The profile of someone who has logged out meanwhile must not come back.
        if (GetHeader() != user)
            return CallIfSet(fail);
        SetUserinfo(reply);
        CallIfSet(ok);
    };
    const auto report = [fail](const ResponseData&) {
        GameEntry::UIStack->ShowToastPop(GameEntry::GetLocalText("Update user info fail"));
        CallIfSet(fail);
    };
    const auto load = WhileAlive(
        [=, this](const ResponseData&) { KorvatoWebAPI::GetUserInfoVOByToken(WhileAlive(store), WhileAlive(report)); });

    // `load` serves as both success and failure handler: a refused language does not keep the
    // profile from loading. It ignores its argument, so an empty reply will do when there is no
    // language to report.
    if (const QString code = GetLocalAbbData(); !code.isEmpty())
        KorvatoWebAPI::SetUserLanguage(code, load, load);
    else
        load(ResponseData());
}

UserDataConfigComponent::Answer<int> UserDataConfigComponent::GetSex() const
{
    const QString text = GetUserInfo().userInfo.sex;
    // "1" gives 1, confirmed; "#false#1" gives 1, unconfirmed; an empty text gives 0, unconfirmed.
    // Callers must check `confirmed` before taking 0 for an answer.
    return {QString(text).remove(FakeStr).toInt(), !text.isEmpty() && !text.contains(FakeStr)};
}

UserDataConfigComponent::Answer<QDate> UserDataConfigComponent::GetBirthday() const
{
    const QString text = GetUserInfo().userInfo.birthday;
    const QDate date = WireTime::ParseDateTime(QString(text).remove(FakeStr)).date();
    // A missing or unreadable birthday yields a placeholder date that is marked as unconfirmed, so
    // GetAge still has a valid date to count from.
    if (!date.isValid())
        return {QDate(1991, 1, 1), false};
    return {date, !text.contains(FakeStr)};
}

int UserDataConfigComponent::GetAge() const
{
    // Counts in years of 365 days and drops the remainder: 10950 days give 30.
    return int(GetBirthday().value.daysTo(QDate::currentDate()) / 365);
}

QString UserDataConfigComponent::SportsSet(int setType) const
{
    const QList<UserSportsSetDTO> sets = GetUserInfo().userSportsSetList;
    const auto found = std::ranges::find(sets, setType, &UserSportsSetDTO::setType);
    // Without a set of this type the text is empty, which GetExperienceSports turns into 0 and the
    // index lists into an empty list.
    return found == sets.end() ? QString() : found->setValue;
}

int UserDataConfigComponent::GetExperienceSports() const
{
    return SportsSet(ExperienceSet).toInt();
}

QList<int> UserDataConfigComponent::GetSportPurpose() const
{
    return ToIndices(SportsSet(SportPurposeSet));
}

QList<int> UserDataConfigComponent::GetDontMoveParts() const
{
    return ToIndices(SportsSet(DontMovePartsSet));
}

QStringList UserDataConfigComponent::GetSportPurposeUUIDs() const
{
    const QList<SportPurposeItem> purposes = GetSysSportPurpose().sportPurposeItems;
    QStringList uuids;
    for (const int index : GetSportPurpose()) {
        // The indices come from the profile and the list from the configuration, which are stored
        // separately and need not fit together. With four purposes, an index of 4 is skipped.
        if (index >= 0 && index < purposes.size())
            uuids << purposes[index].uuid;
    }
    return uuids;
}

QString UserDataConfigComponent::GetGuide() const
{
    const QString guide = GetUserInfo().userInfo.guide;
    return guide.isEmpty() ? "0" : guide;
}

bool UserDataConfigComponent::GetUserClusterListPermissions() const
{
    // One group with the permission is enough.
    return std::ranges::any_of(GetUserInfo().userClusterPermission, [](const UserClusterPermission& group) {
        return group.permissionKeys.contains("cluster:list");
    });
}

void UserDataConfigComponent::ChangeProfile(const std::function<void(UserInfoVO&)>& change)
{
    // Without a readable profile the change is dropped; no profile is made up from a single value.
    if (std::optional<UserInfoVO> profile = ReadProfile()) {
        change(*profile);
        StoreProfile(*profile);
    }
}

// `send` starts the request with the two handlers made here. On a refusal, `undo` edits the
// profile as it is then stored, not a copy from the time of sending, so changes made meanwhile
// survive. An empty `failure` shows the backend's own message instead of a local text.
void UserDataConfigComponent::SendChange(const Send& send, std::function<void(UserInfoVO&)> undo,
                                         const QString& failure, Action answered)
{
    const auto refused = [=, this](const ResponseData& reply) {
        ChangeProfile(undo);
        if (failure.isEmpty())
            ShowMessage(reply);
        else
            GameEntry::UIStack->ShowToastPop(GameEntry::GetLocalText(failure));
        CallIfSet(answered);
    };
    send(WhileAlive([answered](const ResponseData&) { CallIfSet(answered); }), WhileAlive(refused));
}

namespace {

/// What a refusal leaves of the stored profile: the refused value, until the next load.
void Keep(UserInfoVO&) {}

/// Sends a change of the personal data, and reloads the profile once it is accepted.
auto PersonalChange(UserDataConfigComponent* user, const UserInfoChange& change)
{
    // Acceptance is passed on only after the reload has ended, and also when the reload fails,
    // because the change itself was accepted. A page that refreshes in `answered` thus finds the
    // new profile if it could be loaded.
    return [user, change](OnSuccess<ResponseData> ok, OnFailure fail) {
        KorvatoWebAPI::UpdateUserInfo(
            change,
            [user, ok](const ResponseData& reply) { user->InitUserData([=] { ok(reply); }, [=] { ok(reply); }); },
            std::move(fail));
    };
}

} // namespace

void UserDataConfigComponent::SaveNickName(const QString& nickName, Action answered)
{
    // Read before the next line overwrites it; the undo below needs the old name.
    const QString previous = GetNickName();
    ChangeProfile([&](UserInfoVO& profile) { profile.userInfo.checkName = nickName; });
    // The backend's own words say why a name is refused.
    SendChange(
        PersonalChange(this, {.name = nickName}),
        [nickName, previous](UserInfoVO& profile) {
            // Takes back only its own name: if the user saved "A" and then "B", a late refusal of
            // "A" leaves "B" in place.
            if (profile.userInfo.checkName == nickName)
                profile.userInfo.checkName = previous;
        },
        {}, std::move(answered));
}

void UserDataConfigComponent::SaveUserIcon(const QByteArray& imgData, Action answered)
{
    // Unlike the other changes, this one cannot be stored beforehand, since the picture's address
    // is known only from the upload's reply.
    const auto show = [this](const UploadImgResponeData& upload) {
        ChangeProfile([&](UserInfoVO& profile) { profile.userInfo.checkUserHeadOssPath = upload.absUrl; });
    };
    const auto refused = [answered](const ResponseData&) {
        GameEntry::UIStack->ShowToastPop(GameEntry::GetLocalText("Upload icon fail!"));
        CallIfSet(answered);
    };
    KorvatoWebAPI::UploadIcon(imgData, WhileAlive([answered](const ResponseData&) { CallIfSet(answered); }),
                              WhileAlive(refused), WhileAlive(show));
}

void UserDataConfigComponent::SaveSex(int sex, Action answered)
{
    // Written without the "#false#" mark, so GetSex reports the sex as confirmed from now on.
    const QString text = QString::number(sex);
    ChangeProfile([&](UserInfoVO& profile) { profile.userInfo.sex = text; });
    SendChange(PersonalChange(this, {.sex = text}), Keep, "Update Sex Fail!", std::move(answered));
}

void UserDataConfigComponent::SaveBirthday(QDate date, Action answered)
{
    // This text lacks the mark too, which makes the birthday confirmed for GetBirthday.
    const QString text = WireTime::ToText(date);
    ChangeProfile([&](UserInfoVO& profile) { profile.userInfo.birthday = text; });
    SendChange(PersonalChange(this, {.birthday = text}), Keep, "Update birthday Fail!", std::move(answered));
}

void UserDataConfigComponent::SaveArea(const QString& area, Action answered)
{
    ChangeProfile([&](UserInfoVO& profile) { profile.userInfo.area = area; });
    SendChange(PersonalChange(this, {.area = area}), Keep, "Update area Fail!", std::move(answered));
}

void UserDataConfigComponent::SaveHeight(int height, Action answered)
{
    if (height <= 0) {
        GameEntry::UIStack->ShowToastPop(GameEntry::GetLocalText("Update stature Fail!"));
        return CallIfSet(answered);
    }
    ChangeProfile([&](UserInfoVO& profile) { profile.userSigns.stature = height; });
    // The -1 values fill the places of the figures that this call does not change. No reload
    // follows, so the height stored above stays until the profile is next loaded.
    SendChange([height](auto ok, auto fail) { KorvatoWebAPI::UpdateUserSigns(-1, -1, height, -1, ok, fail); }, Keep,
               "Update stature Fail!", std::move(answered));
}

void UserDataConfigComponent::SaveWeight(int weight, Action answered)
{
    if (weight <= 0) {
        GameEntry::UIStack->ShowToastPop(GameEntry::GetLocalText("Update weight Fail!"));
        return CallIfSet(answered);
    }
    ChangeProfile([&](UserInfoVO& profile) { profile.userSigns.weight = weight; });
    SendChange([weight](auto ok, auto fail) { KorvatoWebAPI::UpdateUserSigns(-1, -1, -1, weight, ok, fail); }, Keep,
               "Update weight Fail!", std::move(answered));
}

void UserDataConfigComponent::SaveTargetWeek(int day, Action answered)
{
    ChangeProfile([&](UserInfoVO& profile) { profile.userTarget.weekSportsDays = day; });
    // The calories come first and the days second; -1 stands in for the target that is left alone.
    SendChange([day](auto ok, auto fail) { KorvatoWebAPI::UpdateUserTarget(-1, day, ok, fail); }, Keep,
               "Update target Fail!", std::move(answered));
}

void UserDataConfigComponent::SaveTargetCalories(int calories, Action answered)
{
    ChangeProfile([&](UserInfoVO& profile) { profile.userTarget.weekBurnCalories = calories; });
    SendChange([calories](auto ok, auto fail) { KorvatoWebAPI::UpdateUserTarget(calories, -1, ok, fail); }, Keep,
               "Update target Fail!", std::move(answered));
}

void UserDataConfigComponent::SaveExperienceSports(int index, Action answered)
{
    // Nothing is stored beforehand, so GetExperienceSports returns the old index until the profile
    // is loaded again, which the caller can start from `answered`.
    SendChange(
        [index](auto ok, auto fail) {
            KorvatoWebAPI::UpdateUserSportsSet(ExperienceSet, QString::number(index), ok, fail);
        },
        Keep, "Update experience Fail!", std::move(answered));
}

void UserDataConfigComponent::SaveSportPurpose(const QList<int>& selectedIndex, Action answered)
{
    // The text is made at once and kept in the lambda, so it does not depend on the caller's list
    // afterwards. Choosing 0 and 2 sends "0|2|".
    SendChange([value = FromIndices(selectedIndex)](
                   auto ok, auto fail) { KorvatoWebAPI::UpdateUserSportsSet(SportPurposeSet, value, ok, fail); },
               Keep, "Update Sport Purpose Fail!", std::move(answered));
}

void UserDataConfigComponent::SaveDontMoveParts(const QList<int>& selectedIndex, Action answered)
{
    SendChange([value = FromIndices(selectedIndex)](
                   auto ok, auto fail) { KorvatoWebAPI::UpdateUserSportsSet(DontMovePartsSet, value, ok, fail); },
               Keep, "Update Parts Fail!", std::move(answered));
}

void UserDataConfigComponent::SaveRealName(const QString& realName)
{
    // The name is not stored here but arrives with the reload, which starts after the signal: a
    // slot called directly by the signal still reads the old name from the profile.
    const auto accept = [this](const ResponseData& reply) {
        emit SaveRealNameSuccess();
        InitUserData();
        ShowMessage(reply);
    };
    KorvatoWebAPI::UpdatePostRealName(realName, WhileAlive(accept), WhileAlive(&ShowMessage));
}
