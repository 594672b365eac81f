PRAGMA journal_mode = WAL;
PRAGMA synchronous = OFF;

-- Columns are named as on the wire. Times are local, written "yyyy-MM-dd HH:mm:ss".

-- A cancelled account has no number, which frees the number for a new account.
CREATE TABLE IF NOT EXISTS users (
    id INTEGER PRIMARY KEY, uuid TEXT UNIQUE, mobileCode TEXT, mobile TEXT, channelUuid TEXT,
    createdTime TEXT DEFAULT (datetime('now', 'localtime')),
    lastLoginDate TEXT, language TEXT DEFAULT '', oldNumberVerified INTEGER DEFAULT 0,
    guide TEXT DEFAULT '0', questionnaire INTEGER DEFAULT 0, memberSince TEXT DEFAULT '', memberUntil TEXT DEFAULT '',
    name TEXT DEFAULT '', realName TEXT DEFAULT '', identityType TEXT DEFAULT '', identityCode TEXT DEFAULT '',
    userHeadOssUuid TEXT DEFAULT '', sex TEXT DEFAULT '0#false#', birthday TEXT DEFAULT '1991-01-01#false#',
    area TEXT DEFAULT '', latitude REAL DEFAULT 0, longitude REAL DEFAULT 0,
    stature INTEGER DEFAULT 1700, weight INTEGER DEFAULT 65000, age INTEGER DEFAULT 0, bmiValue REAL DEFAULT 0,
    weekSportsDays INTEGER DEFAULT 3, weekBurnCalories INTEGER DEFAULT 600,
    heartName TEXT DEFAULT '', heartMac TEXT DEFAULT '',
    UNIQUE (mobileCode, mobile));
CREATE TABLE IF NOT EXISTS tokens (hash TEXT PRIMARY KEY, user TEXT);
CREATE TABLE IF NOT EXISTS sportsSets (user TEXT, setType INTEGER, setValue TEXT, PRIMARY KEY (user, setType));
CREATE TABLE IF NOT EXISTS weights (user TEXT, date TEXT, weight INTEGER, PRIMARY KEY (user, date));
CREATE TABLE IF NOT EXISTS onlineTimes (uuid TEXT PRIMARY KEY, user TEXT, access TEXT, quit TEXT,
    onlineStartTime TEXT DEFAULT (datetime('now', 'localtime')),
    onlineEndTime TEXT DEFAULT (datetime('now', 'localtime')));

CREATE TABLE IF NOT EXISTS favourites (user TEXT, courseUuid TEXT, PRIMARY KEY (user, courseUuid));
CREATE TABLE IF NOT EXISTS history (user TEXT, courseUuid TEXT, PRIMARY KEY (user, courseUuid));
CREATE TABLE IF NOT EXISTS ownedCourses (user TEXT, courseUuid TEXT, PRIMARY KEY (user, courseUuid));
CREATE TABLE IF NOT EXISTS trialStarts (user TEXT, courseUuid TEXT);
CREATE TABLE IF NOT EXISTS searches (user TEXT, terms TEXT, PRIMARY KEY (user, terms));

CREATE TABLE IF NOT EXISTS plays (
    uuid TEXT PRIMARY KEY, user TEXT, createdTime TEXT DEFAULT (datetime('now', 'localtime')),
    courseUuid TEXT, videoUuid TEXT, deviceCode TEXT, playStyle TEXT, isComplete TEXT, playTime INTEGER,
    totalScore INTEGER, accuracyScore INTEGER, difficultyScore INTEGER, amountExercise TEXT, accuracyMap TEXT,
    calorieDevice INTEGER, calorieScore INTEGER, calorieVideo INTEGER,
    exerciseAverage TEXT DEFAULT '0', exerciseMax TEXT DEFAULT '0', exerciseCal TEXT DEFAULT '0',
    exerciseStage1 TEXT DEFAULT '', exerciseStage2 TEXT DEFAULT '', exerciseStage3 TEXT DEFAULT '',
    exerciseStage4 TEXT DEFAULT '', exerciseStage5 TEXT DEFAULT '',
    exerciseStartTime TEXT DEFAULT '', exerciseStopTime TEXT DEFAULT '', heartNumMap TEXT DEFAULT '');
CREATE TABLE IF NOT EXISTS exams (examKey TEXT PRIMARY KEY, user TEXT, stageUuid TEXT, score INTEGER, video TEXT);

CREATE TABLE IF NOT EXISTS orders (orderUuid TEXT PRIMARY KEY, user TEXT, orderType TEXT, product TEXT, amount REAL,
    payee TEXT DEFAULT '', payStatus TEXT DEFAULT '1', payTime TEXT DEFAULT '');
CREATE TABLE IF NOT EXISTS coupons (uuid TEXT PRIMARY KEY, user TEXT, redeemCode TEXT, useTime TEXT DEFAULT '',
    validityStartTime TEXT DEFAULT (datetime('now', 'localtime')),
    validityEndTime TEXT DEFAULT (datetime('now', 'localtime', '+1 year')),
    UNIQUE (user, redeemCode));

CREATE TABLE IF NOT EXISTS messages (messageUuid TEXT PRIMARY KEY, user TEXT, messageTypeUuid TEXT, body TEXT,
    readState TEXT DEFAULT '0', messageSendTime TEXT DEFAULT (datetime('now', 'localtime')));
CREATE TABLE IF NOT EXISTS feedback (user TEXT, detail TEXT, linkmanName TEXT, phone TEXT, screenshots TEXT,
    types TEXT);
CREATE TABLE IF NOT EXISTS uploads (uuid TEXT PRIMARY KEY, fileName TEXT, storedName TEXT);
CREATE TABLE IF NOT EXISTS pushes (alias TEXT, content TEXT, body TEXT,
    sentTime TEXT DEFAULT (datetime('now', 'localtime')));
