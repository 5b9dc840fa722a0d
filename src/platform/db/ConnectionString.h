// DataSourceOf: the database file a connection string names.
//
// Two forms are accepted:
// - the provider form "Key=Value;Key=Value;...", as in
//   "Provider=Microsoft.Jet.OLEDB.4.0;User ID=Admin;Data Source=/opt/k/x.db;":
//   keys ignore letter case and the blanks around them, values lose the blanks
//   around them, a value in double or single quotes may hold ';', empty
//   segments are skipped. "Data Source" names the file (the last one counts);
//   every other key (Provider, User ID, Password, ...) is accepted and ignored;
// - a plain file path: any string without '='. A path holding '=' must be
//   given in the provider form.
// Throws EDatabaseError for a malformed string or one that names no file.
#pragma once

#include <string>

std::string DataSourceOf(const std::string& connectionString);
