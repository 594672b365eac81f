/*
 * Checks how the user service keeps the login, profile, configuration and language, with the
 * scripted server giving canned replies. Configure loads a small configuration and SentToken shows
 * which login the client really sends. Restarts and scene changes are played through to see what
 * is kept and what is dropped. Replies are handled in the event loop, so most tests start a
 * request, may change something while it is open, and then call Settle.
 */
#include "Client.h"

#include "backend/records/CourseRecords.h"
#include "backend/userdata/SymmetryEncrypt.h"
#include "backend/userdata/SystemLanguage.h"
#include "platform/framework/SettingComponent.h"
#include "shell/data/DataNodeVariables.h"

#include <QDirIterator>

using namespace testing;

class UserDataService : public Client {
protected:
    // The language test changes the process-wide default locale, which would otherwise carry over
    // into the tests that follow.
    ~UserDataService() override { QLocale::setDefault(QLocale::system()); }

    /// English, which is the default, and Chinese, besides the given entries.
    void Configure(QList<std::pair<QString, QString>> entries = {})
    {
        entries.append({
            {"language_list", R"({"Language":[{"abb":"zh-CN"},{"abb":"en-US","defaultVal":true}]})"},
            {"Localization_en-US", R"({"Hi":"Hello","Count":3,"Update user info fail":"No profile"})"},
            {"Localization_zh-CN", R"({"Hi":"你好"})"},
        });
        SysConfigList list;
        for (const auto& [key, value] : entries)
            list.data << SysConfig{.configKey = key, .configValue = value};
        // The server goes on giving this reply after Configure returns, until a test sets another.
        server.Answer(Json::ToText(list));
        UserData().InitSysConfigta();
        Settle();
        // Forgets the configuration request, so that a test sees only the requests it causes
        // itself.
        server.requests.clear();
    }

    QByteArray SentToken()
    {
        // Logging out serves here as a request that carries the login. The result is "none" when
        // the client sent no token header at all.
        Ask(KorvatoWebAPI::LoginOut);
        return server.requests.last().headers.value("token", "none");
    }
};

TEST_F(UserDataService, EncryptsWithTheDeploymentsPassPhrase)
{
    using namespace SymmetryEncrypt;
    EXPECT_EQ(Encrypto("tok-123"), "8BJcWaxaa8n6fQsgOvdgDQ==");
    // The empty text and "0" pass through unchanged in both directions. They are also what a
    // logged-out login consists of in the tests below.
    for (const QString text : {"", "0"})
        EXPECT_EQ(std::pair(Encrypto(text), Decrypto(text)), std::pair(text, text));
    for (const QString text : {"00", " 0", "李小龙 🥋", "exactly8"}) {
        // Sixteen bytes make 24 characters of base64, six groups of four, so even the shortest of
        // these texts fills that much.
        EXPECT_GE(Encrypto(text).size(), 24);
        EXPECT_EQ(Decrypto(Encrypto(text)), text);
    }
    // A plain number, text that is not base64, and well-formed base64 that Encrypto did not make:
    // each has to throw rather than return garbage.
    for (const char* text : {"13900001111", "not base64!", "AAAAAAAAAAAAAAAAAAAAAA=="})
        EXPECT_THROW(Decrypto(text), Error) << text;
}

TEST_F(UserDataService, TheLoginOutlivesTheRunButIsNowhereInTheClear)
{
    SignIn(Token, R"({"userInfo":{"realName":"Ann Example","guide":"1"}})");
    // From here on the login and the profile can only come from what was stored.
    Restart();
    EXPECT_EQ(SentToken(), Token);
    EXPECT_EQ(UserData().GetUserPhoneNumber(), "13900001111");
    EXPECT_EQ(UserData().GetRealName(), "Ann Example");
    // The stored token is the cipher text the test above expects for "tok-123". The profile's
    // guide, checked next, is stored as it is.
    EXPECT_EQ(GameEntry::Setting->GetObject<UserLoginData>("UserInfoUserLoginData")->token, "8BJcWaxaa8n6fQsgOvdgDQ==");
    EXPECT_EQ(GameEntry::Setting->GetObject<UserInfoVO>("UserInfoUserInfoVO")->userInfo.guide, "1");

    QString written = log.Lines().join('\n');
    for (QDirIterator files(profile.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        written += ReadFile(files.next());
    // Guards against a search that proves nothing: if the settings had not been written or read,
    // the secrets would be missing for the wrong reason.
    EXPECT_TRUE(written.contains("UserInfoUserLoginData"));
    for (const QString& secret : {Token, QString("13900001111"), QString("Ann Example")})
        EXPECT_FALSE(written.contains(secret)) << qPrintable(secret);

    // What was stored can no longer be decrypted. The login and the profile are then both gone,
    // and requests carry no token instead of a wrong one.
    settings.StoragePassPhrase = "another";
    Restart();
    EXPECT_FALSE(UserData().HaveLoginData());
    EXPECT_FALSE(UserData().HasUserInfo());
    EXPECT_EQ(SentToken(), "none");
}

TEST_F(UserDataService, TheProfileGoesWithItsLogin)
{
    // The profile belongs to the token. A new number with the same token leaves it in place, while
    // another token drops it.
    UserData().SetUserLoginData({Token, "137"});
    EXPECT_TRUE(UserData().HasUserInfo()) << "the same login with a new number";
    UserData().SetUserLoginData({"other"});
    EXPECT_FALSE(UserData().HasUserInfo());

    // Both forms count as logged out, the one filled with "0" and the one left empty.
    for (const UserLoginData& loggedOut : {UserLoginData{"0", "0", "0"}, UserLoginData{}}) {
        SignIn(Token);
        server.Answer(R"({"code":0,"data":{"userInfo":{"uuid":"late"}}})");
        UserData().InitUserData();
        // The profile request is still open at this point, as no events have run. Its reply "late"
        // must not bring a profile back, and neither must the SaveHeight that follows.
        UserData().SetUserLoginData(loggedOut);
        UserData().SaveHeight(1700);
        Settle();
        EXPECT_FALSE(UserData().HasUserInfo());
        EXPECT_EQ(UserData().GetUserLoginData()->token, loggedOut.token);
        EXPECT_EQ(SentToken(), "none");
    }
}

TEST_F(UserDataService, InterpretsTheProfile)
{
    // Signs in with a profile of just one field, so the getters have to cope with all the others
    // missing.
    const auto with = [&](const QString& field, const QString& value) -> UserDataConfigComponent& {
        SignIn(Token, QString(R"({"userInfo":{"%1":"%2"}})").arg(field, value));
        return UserData();
    };
    EXPECT_THAT(with("sex", "1").GetSex(), FieldsAre(1, true));
    // The suffix "#false#" is split off the value and turns the second member false. An empty
    // value gives 0 and false.
    EXPECT_THAT(with("sex", "2#false#").GetSex(), FieldsAre(2, false));
    EXPECT_THAT(with("sex", "").GetSex(), FieldsAre(0, false));
    EXPECT_THAT(with("birthday", "1990-05-06#false#").GetBirthday(), FieldsAre(QDate(1990, 5, 6), false));
    EXPECT_THAT(with("birthday", "1990-5-6 00:00:00").GetBirthday(), FieldsAre(QDate(1990, 5, 6), true));
    // There is no 30 February, so the date falls back to 1 January 1991 with the flag false.
    EXPECT_THAT(with("birthday", "1990-02-30").GetBirthday(), FieldsAre(QDate(1991, 1, 1), false));
    // Two years are at least 730 days, so someone born 729 days ago is still 1, whatever leap days
    // lie between.
    EXPECT_EQ(with("birthday", QDate::currentDate().addDays(-729).toString(Qt::ISODate)).GetAge(), 1);
    EXPECT_EQ(UserData().GetGuide(), "0");
    EXPECT_FALSE(UserData().GetHasGroupInfo());

    // Purposes are stored as positions in this list, so it has to be loaded before they can be
    // turned into uuids.
    Configure({{"SportPurpose", R"({"sportPurposeItems":[{"uuid":"a"},{"uuid":"b"},{"uuid":"c"}]})"}});
    // In "0|2|9|" the positions 0 and 2 give "a" and "c", while 9 lies outside the three items and
    // nothing follows the last bar. In "x|3" the part that is no number is dropped. The permission
    // counts although the first entry has none.
    SignIn(Token, R"({"userSportsSetList":[{"setType":1,"setValue":"0|2|9|"},{"setType":3,"setValue":"x|3"},
                                           {"setType":2,"setValue":"2"}],
                      "userClusterPermission":[{},{"permissionKeys":["cluster:list"]}]})");
    EXPECT_THAT(UserData().GetSportPurposeUUIDs(), ElementsAre("a", "c"));
    EXPECT_THAT(UserData().GetDontMoveParts(), ElementsAre(3));
    EXPECT_EQ(UserData().GetExperienceSports(), 2);
    EXPECT_TRUE(UserData().GetUserClusterListPermissions());
}

TEST_F(UserDataService, ALoadOfTheConfigurationReplacesAllOfIt)
{
    Configure({{"DisplayOffer", "1"},
               {"ReviewMode", "1"},
               {"h5_GroupData", "http://group"},
               {"AreaCity", R"({"Provinces":[{"Province":"P"}]})"}});
    EXPECT_TRUE(UserData().GetDisplayOffer() && UserData().IsReviewMode());
    EXPECT_EQ(UserData().GetH5_GroupData(), "http://group");
    EXPECT_THAT(UserData().GetSysAreaCitys().GetProvinceList(), ElementsAre("P"));

    // The second load leaves out DisplayOffer, gives ReviewMode a value other than "1" and breaks
    // the JSON of AreaCity. All three must fall back to off or empty and not keep what the first
    // load set.
    Configure({{"ReviewMode", "true"}, {"AreaCity", "{broken"}});
    EXPECT_FALSE(UserData().GetDisplayOffer() || UserData().IsReviewMode());
    EXPECT_THAT(UserData().GetSysAreaCitys().Provinces, IsEmpty());
}

TEST_F(UserDataService, ChoosesTheStoredLanguageThenTheDevicesThenTheDefault)
{
    // An empty stored value means that nothing was chosen. The stored "th-TH" is kept although the
    // configuration does not list it, and its texts come from the default, English. The stored
    // "zh-Hans-CN" gives way to the default, even on a Chinese device.
    const std::array<QString, 4> cases[] = {
        // stored, device, chosen, text
        {"", "zh_CN", "zh-CN", "你好"},       {"", "ja_JP", "en-US", "Hello"},
        {"", "de_DE", "en-US", "Hello"},      {"zh-CN", "en_GB", "zh-CN", "你好"},
        {"th-TH", "zh_CN", "th-TH", "Hello"}, {"zh-Hans-CN", "zh_CN", "en-US", "Hello"},
    };
    for (const auto& [stored, device, chosen, text] : cases) {
        ChangeScene();
        QLocale::setDefault(QLocale(device));
        UserData().SetLocalAbbData(stored);
        Configure();
        EXPECT_EQ(std::pair(UserData().GetLocalAbbData(), GameEntry::GetLocalText("Hi")), std::pair(chosen, text));
    }
    // Relies on the last case having left the English texts loaded. The JSON number 3 is returned
    // as text, and an unknown key comes back as it is.
    EXPECT_EQ(GameEntry::GetLocalText("Count"), "3");
    EXPECT_EQ(GameEntry::GetLocalText("Unknown"), "Unknown");
    EXPECT_EQ(SystemLanguage::SystemLanguageChangToAbb(QLocale("zh_HK")), "zh-TW");
}

TEST_F(UserDataService, AScenesOwnTextsAreTranslatedAsItLoads)
{
    Configure();
    // Three ways to translate: a call in the binding, a LocalText with a blank keyWord, which
    // takes the item's own text as the key, and a LocalText whose keyWord overrides that text.
    ChangeScene(R"(Text { objectName: "text"; text: Texts.local("Hi") }
                   Text { objectName: "text"; text: "Hi"; LocalText { keyWord: " " } }
                   Text { objectName: "text"; text: "Hi"; LocalText { keyWord: "Count" } })");
    QStringList texts;
    for (const QObject* item : SceneManager::Instance().ActiveRoot()->findChildren<QObject*>("text"))
        texts << item->property("text").toString();
    EXPECT_THAT(texts, ElementsAre("Hello", "Hello", "3"));
}

TEST_F(UserDataService, TheProfileLoadReportsTheLanguageFirstAndToastsAFailure)
{
    Configure();
    // Both requests fail with this. The profile is asked for all the same, so a refused language
    // does not hold it up.
    server.Answer("", 500);
    int failures = 0;
    UserData().InitUserData([] { FAIL(); }, [&] { ++failures; });
    Settle();
    EXPECT_THAT(server.Lines(), ElementsAre("POST /vexo-api/user/language/setUserLanguage languageCode=en-US",
                                            "GET /vexo-api/sysConfig/getUserInfoVOByToken"));
    // The toast is itself translated: "No profile" is the configured text for "Update user info
    // fail".
    EXPECT_THAT(Toasts(), ElementsAre("No profile"));

    UserData().InitUserData([] { FAIL(); }, [&] { ++failures; });
    // The scene changes before any event has run, so the request is still open when its scene
    // goes. Neither callback may then be called, and the count stays at 1.
    ChangeScene();
    Settle();
    EXPECT_EQ(failures, 1) << "a reply for a scene that is gone does nothing";
}

TEST_F(UserDataService, SaversSendOneFieldAndToastAFailure)
{
    using Service = UserDataConfigComponent;
    // Each case holds a saver, the end of the request it sends and the toast after a refusal.
    // "Refused" is the server's own message, the other toasts are fixed texts. The values saved
    // here are read again at the end of the test.
    const std::tuple<std::function<void(Service&)>, QByteArray, QString> cases[] = {
        {[](Service& s) { s.SaveNickName("Bo"); }, "updateUserInfo name=Bo", "Refused"},
        {[](Service& s) { s.SaveSex(0); }, "updateUserInfo sex=0", "Update Sex Fail!"},
        {[](Service& s) {
             s.SaveBirthday({1990, 5, 6});
         },
         "updateUserInfo birthday=1990-05-06", "Update birthday Fail!"},
        {[](Service& s) { s.SaveArea("A-B"); }, "updateUserInfo area=A-B", "Update area Fail!"},
        {[](Service& s) { s.SaveHeight(1700); }, "updateUserSigns stature=1700", "Update stature Fail!"},
        {[](Service& s) { s.SaveWeight(60500); }, "updateUserSigns weight=60500", "Update weight Fail!"},
        {[](Service& s) { s.SaveTargetWeek(3); }, "updateUserTarget weekSportsDays=3", "Update target Fail!"},
        {[](Service& s) { s.SaveTargetCalories(9); }, "updateUserTarget weekBurnCalories=9", "Update target Fail!"},
        {[](Service& s) { s.SaveExperienceSports(1); }, "setType=2&setValue=1", "Update experience Fail!"},
        {[](Service& s) {
             // Each position is followed by a bar, giving "0|2|", and the bar is sent as %7C. The
             // empty list of parts in the next case sends an empty value.
             s.SaveSportPurpose({0, 2});
         },
         "setType=1&setValue=0%7C2%7C", "Update Sport Purpose Fail!"},
        {[](Service& s) { s.SaveDontMoveParts({}); }, "setType=3&setValue=", "Update Parts Fail!"},
        {[](Service& s) { s.SaveRealName("Ann"); }, "updateUserRealName realName=Ann", "Refused"},
        {[](Service& s) { s.SaveUserIcon("PNG"); }, "--\r\n", "Upload icon fail!"},
    };
    SignIn(Token, R"({"userInfo":{"checkName":"Al","sex":"1#false#"}})");
    server.Answer(R"({"code":1,"msg":"Refused"})");
    for (const auto& [save, request, toast] : cases) {
        // A new scene for each case, so that the toast of the one before is not counted again.
        ChangeScene();
        save(UserData());
        Settle();
        // The lines of all requests so far are joined, so the end belongs to the latest one. For
        // the icon, a multipart upload, only the end of the closing boundary is compared.
        EXPECT_THAT(server.Lines().join().toStdString(), EndsWith(request.data()));
        EXPECT_THAT(Toasts(), ElementsAre(toast));
    }
    const Service& user = UserData();
    EXPECT_EQ(user.GetNickName(), "Al") << "a refused nickname is taken back; the others stay until the next load";
    // The profile began with "1#false#". Saving 0 replaced the value and also set the flag to
    // true, and the refusal undid neither.
    EXPECT_THAT(user.GetSex(), FieldsAre(0, true));
    EXPECT_THAT(std::tuple(user.GetBirthday().value, user.GetArea(), user.GetHeight(), user.GetWeight(),
                           user.GetTargetWeek(), user.GetTargetCalories()),
                FieldsAre(QDate(1990, 5, 6), "A-B", 1700, 60500, 3, 9));
}

TEST_F(UserDataService, DataNodesLastAsLongAsTheScene)
{
    // The typed accessor and the data node named below reach the same value. After the scene
    // change the accessor gives null, so callers have to check for it.
    VarVideoUrls::Set({.url640 = "small"});
    EXPECT_EQ(GameEntry::DataNode->GetData<VideoUrls>("CurrentVideoURLS")->url640, "small");
    ChangeScene();
    EXPECT_EQ(VarVideoUrls::Get(), nullptr);
}
