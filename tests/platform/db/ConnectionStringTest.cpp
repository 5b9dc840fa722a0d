/*
 * Tests DataSourceOf, which picks the database file out of a semicolon-separated key=value
 * connection string, and the EDatabaseError messages it gives when none can be found. Keys ignore
 * case and surrounding spaces, and quotes keep semicolons and '=' inside a value. Empty segments
 * are skipped, the last Data Source wins, and a string with no '=' at all is returned as the path.
 */
#include "platform/db/ConnectionString.h"
#include "platform/db/DatabaseError.h"

#include <gtest/gtest.h>

struct TConnectionStringCase {
  const char* Input;
  const char* Expected;  // the file, or a part of the error message
};

TEST(ConnectionString, NamesTheDataSourceFile) {
  const TConnectionStringCase cases[] = {
      {"Provider=Microsoft.Jet.OLEDB.4.0;User ID=Admin;Data Source=/opt/kelvaro/cantoneseDictionary.db;",
       "/opt/kelvaro/cantoneseDictionary.db"},
      {" data SOURCE = /a folder/x.db ; provider=whatever", "/a folder/x.db"},
      {"Data Source=\"/odd;name=x.db\";Provider=P", "/odd;name=x.db"},
      {"Data Source='/single.db' ;", "/single.db"},
      {";;Data Source=/x.db;;", "/x.db"},
      {"Data Source=/first.db;Data Source=/second.db", "/second.db"},
      {"/plain/path.db", "/plain/path.db"},
      {"relative.db", "relative.db"},
  };
  for (const auto& c : cases) EXPECT_EQ(DataSourceOf(c.Input), c.Expected) << c.Input;
}

TEST(ConnectionString, RefusesStringsThatNameNoFile) {
  const TConnectionStringCase cases[] = {
      {"", "names no database file"},
      {"   ", "names no database file"},
      {"Provider=Microsoft.Jet.OLEDB.4.0;User ID=Admin;", "names no database file"},
      {"Data Source=;", "names no database file"},
      {"Provider=P;garbage;Data Source=/x.db", "\"garbage\" has no value"},
      {"=x;Data Source=/x.db", "a value has no key"},
      {"Data Source=\"/x.db", "a quoted value is not closed"},
      {"Data Source=\"/x.db\" tail;", "text follows a quoted value"},
  };
  for (const auto& c : cases) {
    try {
      DataSourceOf(c.Input);
      // Reached only if DataSourceOf returned instead of throwing.
      ADD_FAILURE() << "accepted: " << c.Input;
    } catch (const EDatabaseError& error) {
      // Only part of the message is matched, so the wording around it may change.
      EXPECT_NE(std::string(error.what()).find(c.Expected), std::string::npos) << error.what();
    }
  }
}
