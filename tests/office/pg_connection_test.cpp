// The libpq owners against the tests' server: values go as parameters and come back as
// they were sent, and failures are told by kind.

#include "office_schema.h"
#include "office_test_server.h"
#include "pg_connection.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>

namespace tarquela::office {
namespace {

// An address that holds a password is never remembered. libpq's documentation
// ("Connection Strings": the URI's userinfo, the keyword password) says where one may
// stand; an address libpq refuses to read may hold one all the same.
TEST(OfficeAddress, OneThatMayHoldAPasswordIsKnown) {
    const struct {
        const char* conninfo;
        bool password;
    } cases[] = {
        {"postgresql://ana@servidor/obra", false},
        {"postgresql://ana:secreta@servidor/obra", true},
        {"host=servidor dbname=obra user=ana", false},
        {"host=servidor password=secreta", true},
        {"service=obra", false},
        {"postgresql://ana:secreta@servidor/obra?foo=bar", true}, // unknown URI parameter
        {"password=secreta hots=servidor", true},                 // unknown keyword
    };
    for (const auto& c : cases) {
        EXPECT_EQ(namesPassword(c.conninfo), c.password) << c.conninfo;
    }
}

// SQLSTATEs from PostgreSQL's documentation, "Appendix A. PostgreSQL Error Codes".
TEST(PgFailureKind, ComesFromTheSqlStateClass) {
    const struct {
        const char* state;
        PgFailure kind;
    } cases[] = {
        {"42501", PgFailure::RefusedPermission},   // insufficient_privilege
        {"23505", PgFailure::UniqueViolation},     // unique_violation
        {"23503", PgFailure::ConstraintViolation}, // foreign_key_violation
        {"23514", PgFailure::ConstraintViolation}, // check_violation
        {"40001", PgFailure::Conflict},            // serialization_failure
        {"40P01", PgFailure::Conflict},            // deadlock_detected
        {"08006", PgFailure::ConnectionLost},      // connection_failure
        {"57P01", PgFailure::ConnectionLost},      // admin_shutdown
        {"28P01", PgFailure::CannotConnect},       // invalid_password
        {"42P01", PgFailure::Other},               // undefined_table
    };
    for (const auto& c : cases) {
        EXPECT_EQ(failureOfSqlState(c.state), c.kind) << c.state;
    }
}

TEST(PgConnection, HostileTextsAndEveryByteComeBackAsSent) {
    OfficeTestServer server;
    PgConnection connection(server.adminConninfo());
    std::string everyByte;
    for (int b = 0; b < 256; ++b) {
        everyByte.push_back(static_cast<char>(b));
    }
    const std::string hostile[] = {
        "O'Brien \"BM\"; DROP TABLE mark; --",
        "$1 \\x00 %s {a,b} NULL",
        "cota ñ € 水準点",
        std::string(1 << 20, 'x') + "';",
        "",
    };
    for (const std::string& text : hostile) {
        PgResult row = connection.exec("SELECT $1::text, $2::bytea", {text, PgValue::bytes(everyByte)});
        EXPECT_EQ(row.text(0, 0), text);
        EXPECT_EQ(row.bytes(0, 1), everyByte);
    }
    // An array parameter with the same texts, element by element, and a NULL among them.
    PgResult elements = connection.exec(
        "SELECT x FROM unnest($1::text[]) WITH ORDINALITY AS u(x, n) ORDER BY n",
        {textArray(std::vector<std::optional<std::string>>{hostile[0], std::nullopt, hostile[1]})});
    ASSERT_EQ(elements.rows(), 3);
    EXPECT_EQ(elements.text(0, 0), hostile[0]);
    EXPECT_TRUE(elements.isNull(1, 0));
    EXPECT_EQ(elements.text(2, 0), hostile[1]);
}

TEST(PgConnection, FailuresAreToldByKindAndATransactionLeavesNothing) {
    OfficeTestServer server;
    PgConnection connection(server.adminConninfo());
    connection.script("CREATE TABLE t (k text PRIMARY KEY)");
    {
        PgTransaction transaction(connection);
        connection.exec("INSERT INTO t VALUES ($1)", {"a"});
        try {
            connection.exec("INSERT INTO t VALUES ($1)", {"a"});
            FAIL() << "a second row of one key was taken";
        } catch (const PgError& error) {
            EXPECT_EQ(error.kind(), PgFailure::UniqueViolation);
            EXPECT_EQ(error.sqlState(), "23505");
        }
    }
    EXPECT_EQ(connection.exec("SELECT count(*) FROM t").integer(0, 0), 0);

    // The server ends this connection: the next statement is told the connection is lost.
    PgConnection other(server.adminConninfo());
    other.exec("SELECT pg_terminate_backend($1)",
               {static_cast<std::int64_t>(connection.exec("SELECT pg_backend_pid()").integer(0, 0))});
    try {
        connection.exec("SELECT 1");
        FAIL() << "a statement ran on an ended connection";
    } catch (const PgError& error) {
        EXPECT_EQ(error.kind(), PgFailure::ConnectionLost);
    }

    try {
        PgConnection nowhere("host=/nonexistent-folder port=1 connect_timeout=2");
        FAIL() << "connected to no server";
    } catch (const PgError& error) {
        EXPECT_EQ(error.kind(), PgFailure::CannotConnect);
    }
}

TEST(OfficeSchema, MigratesOnceAndARoleThatMayNotIsToldTheServerIsOlder) {
    OfficeTestServer server;
    auto admin = connected(server.adminConninfo());
    ASSERT_TRUE(admin);
    EXPECT_EQ(schemaVersion(admin->connection()), kOfficeSchemaVersion);
    migrateOffice(admin->connection()); // again: nothing to do
    EXPECT_EQ(admin->connection().exec("SELECT count(*) FROM tarquela_schema").integer(0, 0),
              kOfficeSchemaVersion);

    // A database the office has not yet connected to: a crew may not make its tables.
    server.login("crew", kCrewRole);
    PgConnection owner(server.adminConninfo());
    owner.exec("CREATE DATABASE " + server.database() + "_fresh");
    owner.exec("GRANT CONNECT ON DATABASE " + server.database() + "_fresh TO \"" +
               server.roleName("crew") + "\"");
    auto refused = OfficeServer::connect(server.adminConninfo() + "_fresh user=" + server.roleName("crew"));
    ASSERT_TRUE(std::holds_alternative<OfficeFailure>(refused));
    EXPECT_EQ(std::get<OfficeFailure>(refused).kind, OfficeFailure::Kind::OlderServer);
}

} // namespace
} // namespace tarquela::office

namespace tarquela::office {
namespace {

// libpq's key=value words one a line, as a service file has them, the last of each key
// kept (the tests' paths hold no spaces).
std::string lines(const std::string& words) {
    std::map<std::string, std::string> kept;
    std::istringstream in(words);
    for (std::string word; in >> word;) {
        kept[word.substr(0, word.find('='))] = word;
    }
    std::string text;
    for (const auto& [key, word] : kept) {
        text += word + "\n";
    }
    return text;
}

// A password is PostgreSQL's own business: libpq finds it in a password file, here named
// by a service file, and Tarquela never holds one. Formats: the libpq documentation,
// "34.16. The Password File" and "34.17. The Connection Service File".
TEST(PgConnection, APasswordComesFromLibpqsOwnFiles) {
    OfficeTestServer test;
    PgConnection admin(test.adminConninfo());
    admin.script("DO $$BEGIN CREATE ROLE tarquela_password_login NOLOGIN; "
                 "EXCEPTION WHEN duplicate_object OR unique_violation THEN NULL; END$$");
    const std::string role = test.roleName("clave");
    const std::string password = "se'creto: \\ con #";
    admin.script(std::string(admin.exec("SELECT format('CREATE ROLE %I LOGIN PASSWORD %L IN ROLE "
                                        "tarquela_crew, tarquela_password_login', $1::text, "
                                        "$2::text)",
                                        {role, password})
                                 .text(0, 0)));
    const std::string conninfo = test.adminConninfo() + " user=" + role;
    try {
        PgConnection refused(conninfo + " passfile=/nonexistent");
        FAIL() << "logged in without a password";
    } catch (const PgError& error) {
        EXPECT_EQ(error.kind(), PgFailure::CannotConnect);
    }

    char folderName[] = "/tmp/office-pass-XXXXXX";
    const std::filesystem::path folder = mkdtemp(folderName);
    // In a password file ':' and '\' in a field are escaped with '\'.
    std::string escaped;
    for (char c : password) {
        if (c == ':' || c == '\\') {
            escaped += '\\';
        }
        escaped += c;
    }
    const auto passfile = folder / "pgpass";
    std::ofstream(passfile) << "*:*:" << test.database() << ":" << role << ":" << escaped << "\n";
    std::filesystem::permissions(passfile, std::filesystem::perms::owner_read |
                                               std::filesystem::perms::owner_write);
    const auto services = folder / "pg_service.conf";
    std::ofstream(services) << "[obra]\n"
                            << lines(conninfo) << "passfile=" << passfile.string() << "\n";
    setenv("PGSERVICEFILE", services.c_str(), 1);
    auto server = OfficeServer::connect("service=obra");
    unsetenv("PGSERVICEFILE");
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<OfficeServer>>(server))
        << std::get<OfficeFailure>(server).detail;
    EXPECT_EQ(std::get<std::unique_ptr<OfficeServer>>(server)->user(), role);
}

} // namespace
} // namespace tarquela::office
