/*
 * Builds a list of invented training runs as JSON from a catalogue and a seed. The constructor of
 * Maker gathers the videos whose length is known; Make picks the days, Day places one or two
 * sessions on each, and Run fills in one record, to which Score and Heart add their parts on some.
 * All draws come from the one generator in turn, so adding, dropping or moving a draw changes what
 * follows it for the same seed. The C++ standard leaves the distributions' arithmetic to the
 * library, so another standard library may give other runs.
 */
#include "History.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <array>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

constexpr int Days = 365;

// Serves both for the time of day and for offsets into a run: 3725 gives 01:02:05. Hours are not
// wrapped at 24.
QString Clock(int seconds)
{
    return QString::asprintf("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

QString Compact(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

class Maker {
public:
    Maker(const QJsonArray& courses, const QMap<QString, double>& seconds, unsigned seed)
        : m_random(seed)
    {
        for (const QJsonValue course : courses) {
            for (const QJsonValue video : course["videos"].toArray()) {
                // A routine missing from the map gives 0, and its video is left out. Run divides
                // by this length, so it must stay above 0.
                const double length = seconds.value(video["routine"].toString());
                if (length > 0)
                    m_videos.push_back({course["uuid"].toString(), video["uuid"].toString(), length,
                                        video["calorie"].toVariant().toDouble()});
            }
        }
    }

    QJsonArray Make()
    {
        QJsonArray runs;
        // Day draws an index up to size - 1, which would be an invalid range without videos.
        if (m_videos.empty())
            return runs;
        // A few weeks off in one stretch, and the odd quiet week besides.
        const int breakStart = Whole(120, 260);
        const int breakLength = Whole(14, 24);
        // Weeks counted back from yesterday; the oldest first.
        for (int week = Days / 7; week >= 0; --week) {
            if (Chance(0.08))
                continue;
            std::vector<int> days;
            for (int day = 0; day < 7; ++day) {
                const int daysAgo = week * 7 + day + 1;
                // The break is half open: a start of 120 and a length of 14 leave out days 120 to
                // 133.
                if (daysAgo <= Days && (daysAgo < breakStart || daysAgo >= breakStart + breakLength))
                    days.push_back(daysAgo);
            }
            // Shuffling and then cutting picks days without repeats; the sort puts the oldest
            // first again.
            std::shuffle(days.begin(), days.end(), m_random);
            // Without the minimum, a week with fewer days left than drawn would be filled up with
            // zeros, that is, with runs dated 0 days ago.
            days.resize(std::min<std::size_t>(days.size(), std::size_t(Whole(3, 5))));
            std::ranges::sort(days, std::greater());
            for (const int daysAgo : days)
                Day(daysAgo, runs);
        }
        return runs;
    }

private:
    struct Video {
        QString course, uuid;
        double seconds = 30, calories = 5;
    };

    int Whole(int low, int high) { return std::uniform_int_distribution(low, high)(m_random); }
    double Real(double low, double high) { return std::uniform_real_distribution(low, high)(m_random); }
    bool Chance(double share) { return Real(0, 1) < share; }

    void Day(int daysAgo, QJsonArray& runs)
    {
        // Mornings or evenings; now and then a second session.
        int start = Chance(0.4) ? Whole(6 * 3600 + 1800, 9 * 3600) : Whole(18 * 3600, 21 * 3600 + 1800);
        const int count = Chance(0.25) ? 2 : 1;
        for (int i = 0; i < count; ++i) {
            const Video& video = m_videos[std::size_t(Whole(0, int(m_videos.size()) - 1))];
            QJsonObject run = Run(video, daysAgo);
            run["time"] = Clock(start);
            runs << run;
            // The next session starts 1 to 10 minutes after this one ends, so a day's runs do not
            // overlap and stay in order of time.
            start += run["playTime"].toInt() + Whole(60, 600);
        }
    }

    QJsonObject Run(const Video& video, int daysAgo)
    {
        // Practice shows over the year: the older a run, the lower its scores.
        const double progress = 1.0 - double(daysAgo) / Days;
        const bool complete = !Chance(0.1);
        const int playTime = int(std::lround(video.seconds * (complete ? 1.0 : Real(0.4, 0.9))));
        // Taken from the rounded play time, so that the calories fit the duration that is stored.
        const double share = playTime / video.seconds;
        const int calories = std::max(1, int(std::lround(video.calories * share * Real(0.8, 1.25))));
        const double draw = Real(0, 1);
        // One draw decides among three styles: 55 % get "1", 35 % get "0" and 10 % get "2".
        const QString style = draw < 0.55 ? "1" : draw < 0.9 ? "0" : "2";
        QJsonObject run{{"daysAgo", daysAgo},
                        {"courseUuid", video.course},
                        {"videoUuid", video.uuid},
                        {"playStyle", style},
                        {"isComplete", complete ? "1" : "0"},
                        {"playTime", playTime},
                        {"calorieVideo", calories},
                        {"calorieScore", calories},
                        {"calorieDevice", calories},
                        {"deviceCode", "deviceCode"},
                        {"totalScore", 0},
                        {"accuracyScore", 0},
                        {"difficultyScore", 0},
                        {"amountExercise", "0"},
                        {"accuracyMap", "{}"}};
        // Runs of the other styles keep the zero scores and the empty map set above.
        if (style == "1")
            Score(run, playTime, progress);
        // Independent of the style. Without it the run has no heart-rate keys at all, rather than
        // zeros.
        if (Chance(0.4))
            Heart(run, playTime, calories);
        return run;
    }

    void Score(QJsonObject& run, int playTime, double progress)
    {
        // The middle of the range climbs from 58 at 365 days ago to about 88 yesterday, give or
        // take 8.
        const double level = std::clamp(58 + 30 * progress + Real(-8, 8), 35.0, 99.0);
        QJsonObject curve;
        double accuracy = level;
        for (int second = 0; second < playTime; ++second) {
            // A random walk that closes a fifth of its gap to the level each second, so it wanders
            // without drifting off: at 70 with a level of 80 the next value lies between 66 and
            // 78.
            accuracy = std::clamp(accuracy + Real(-6, 6) + (level - accuracy) * 0.2, 0.0, 100.0);
            curve[Clock(second)] = QString::number(std::lround(accuracy));
        }
        const double offset = std::clamp(level / 100 + Real(-0.1, 0.05), 0.1, 1.0);
        run["totalScore"] = int(std::lround(level));
        run["accuracyScore"] = int(std::lround(std::clamp(level + Real(-5, 5), 0.0, 100.0)));
        run["difficultyScore"] = int(std::lround(std::clamp(level + Real(-10, 3), 0.0, 100.0)));
        run["amountExercise"] = QString::number(offset, 'f', 2);
        run["accuracyMap"] = Compact(curve);
    }

    void Heart(QJsonObject& run, int playTime, int calories)
    {
        const double resting = Real(70, 85);
        const double peak = Real(125, 170);
        QJsonObject curve;
        // Seconds per zone, lowest first. A rate of 140 is 0.737 of 190, which gives 2.37 and so
        // index 2, written below as exerciseStage3.
        std::array<int, 5> zoneSeconds{};
        double sum = 0, highest = 0;
        int samples = 0;
        for (int second = 0; second <= playTime; second += 10) {
            // Up over the first minute, then around the peak.
            const double rise = 1 - std::exp(-second / 40.0);
            const double rate = resting + (peak - resting) * rise + Real(-5, 5);
            curve[Clock(second)] = QString::number(std::lround(rate));
            sum += rate;
            highest = std::max(highest, rate);
            ++samples;
            // Zones by share of a maximum of 190: below 60 %, 70 %, 80 %, 90 %, and above.
            const int zone = std::clamp(int((rate / 190 - 0.5) * 10), 0, 4);
            // The last sample counts only for the time left, so the zones add up to the play time:
            // 25 s give 10 + 10 + 5, and 30 s end with a sample that adds 0.
            zoneSeconds[std::size_t(zone)] += std::min(10, playTime - second);
        }
        // Written in minutes: 90 s become "1.50".
        for (std::size_t zone = 0; zone < zoneSeconds.size(); ++zone)
            run[QString("exerciseStage%1").arg(zone + 1)] = QString::number(zoneSeconds[zone] / 60.0, 'f', 2);
        run["exerciseAverage"] = QString::number(std::lround(sum / std::max(samples, 1)));
        run["exerciseMax"] = QString::number(std::lround(highest));
        run["exerciseCal"] = QString::number(calories);
        run["heartNumMap"] = Compact(curve);
    }

    std::mt19937 m_random;
    std::vector<Video> m_videos;
};

} // namespace

QJsonArray MakeHistory(const QJsonArray& courses, const QMap<QString, double>& seconds, unsigned seed)
{
    return Maker(courses, seconds, seed).Make();
}
