/*
 * Checks how the pieces of a login link become a map of keys and values, and that opening such a
 * link leaves its token out of the log.
 */
#include "training/links/DeepLinkLogin.h"
#include "tests/support/SteppedTraining.h"

#include <gtest/gtest.h>

namespace {

using Map = QMap<QString, QString>;

TEST(DeepLinkLoginPairs, PiecesWithoutEqualsAreSkippedAndAValueEndsAtTheNextEquals)
{
    // A key given twice yields no map at all, while an empty list yields an empty map.
    const struct {
        QStringList pieces;
        std::optional<Map> map;
    } cases[] = {
        {{"eduLogin", "channelUuid=ch-1", "vasqEduToken=abc=def", "operatorCode="},
         Map{{"channelUuid", "ch-1"}, {"vasqEduToken", "abc"}, {"operatorCode", ""}}},
        {{}, Map{}},
        {{"a=1", "a=2"}, std::nullopt},
    };
    for (const auto& [pieces, map] : cases) {
        SCOPED_TRACE(pieces.join('&').toStdString());
        EXPECT_EQ(DeepLinkLogin::ToDataMap(pieces), map);
    }
}

} // namespace

namespace {

class LoginLinks : public SteppedTraining {
protected:
    LoginLinks() { Restart(); }
};

TEST_F(LoginLinks, ALoginLinksTokenIsWrittenNowhere)
{
    // Has to exist before the link is opened, or lines logged at once would be missed.
    const LogCapture log;
    DeepLinkLogin::Instance()->OnDeepLinkActivated(
        "korvato://login?eduLogin=1&channelUuid=ch-1&vasqEduToken=SECRET-TOKEN-42&operatorCode=op");
    Frames(2);
    EXPECT_TRUE(log.Contains("OnDeepLinkActivated")) << "the link was taken as a login link";
    EXPECT_FALSE(log.Contains("SECRET-TOKEN-42"));
}

} // namespace
