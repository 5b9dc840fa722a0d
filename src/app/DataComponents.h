// The database components of the main window's layout, over the database
// layer (platform/db): a connection made from a connection string, and the
// data sets that use it.
//
// TADOConnection opens the database its ConnectionString names (read-only;
// a missing file is an EDatabaseError naming it). LoginPrompt, Mode and
// Provider are kept as the layout gives them: the store needs no login, is
// always shared with other readers, and is chosen by the file alone.
//
// TADOQuery runs the text of its SQL lines with bound parameters: values are
// handed over with SetParameter after the text is set (changing the text
// forgets them) and never become part of the SQL. Opening over a closed
// connection opens the connection first. TADOTable and TDataSource hold
// their settings for the layout only.
#pragma once

#include "platform/db/DatabaseConnection.h"
#include "platform/db/DatabaseQuery.h"
#include "platform/framework/Component.h"
#include "platform/framework/Strings.h"

#include <memory>
#include <string>
#include <string_view>

enum TConnectMode : int { cmUnknown, cmRead, cmWrite, cmReadWrite, cmShareDenyRead, cmShareDenyWrite,
                          cmShareExclusive, cmShareDenyNone };
DECLARE_ENUM_INFO(TConnectMode);
enum TCursorType : int { ctUnspecified, ctOpenForwardOnly, ctKeyset, ctDynamic, ctStatic };
DECLARE_ENUM_INFO(TCursorType);

class TADOConnection : public TComponent {
  DECLARE_CLASS(TADOConnection, TComponent)

public:
  explicit TADOConnection(TComponent* owner) : TComponent(owner) {}

  const std::string& GetConnectionString() const { return FConnection.ConnectionString(); }
  void SetConnectionString(const std::string& text) { FConnection.SetConnectionString(text); }
  bool GetLoginPrompt() const { return FLoginPrompt; }
  void SetLoginPrompt(bool on) { FLoginPrompt = on; }
  TConnectMode GetMode() const { return FMode; }
  void SetMode(TConnectMode mode) { FMode = mode; }
  const std::string& GetProvider() const { return FProvider; }
  void SetProvider(const std::string& provider) { FProvider = provider; }

  void Open() { FConnection.Open(); }
  void Close() { FConnection.Close(); }
  bool Connected() const { return FConnection.Connected(); }
  TDatabaseConnection& Connection() { return FConnection; }

private:
  TDatabaseConnection FConnection;
  bool FLoginPrompt = true;
  TConnectMode FMode = cmUnknown;
  std::string FProvider;
};

// A data set working over a connection named in the layout.
class TCustomADODataSet : public TComponent {
  DECLARE_CLASS(TCustomADODataSet, TComponent)

public:
  explicit TCustomADODataSet(TComponent* owner) : TComponent(owner) {}

  TADOConnection* GetConnection() const { return FConnection; }
  virtual void SetConnection(TADOConnection* connection);
  void Notification(TComponent* component, TOperation operation) override;

private:
  TADOConnection* FConnection = nullptr;
};

class TADOTable : public TCustomADODataSet {
  DECLARE_CLASS(TADOTable, TCustomADODataSet)

public:
  explicit TADOTable(TComponent* owner) : TCustomADODataSet(owner) {}

  TCursorType GetCursorType() const { return FCursorType; }
  void SetCursorType(TCursorType type) { FCursorType = type; }
  const std::string& GetTableName() const { return FTableName; }
  void SetTableName(const std::string& name) { FTableName = name; }

private:
  TCursorType FCursorType = ctKeyset;
  std::string FTableName;
};

class TADOQuery : public TCustomADODataSet {
  DECLARE_CLASS(TADOQuery, TCustomADODataSet)

public:
  explicit TADOQuery(TComponent* owner);
  ~TADOQuery() override;

  TStrings& SQL() { return *FSQL; }
  TStrings* GetSQL() const { return FSQL.get(); }
  void SetSQL(TStrings* lines) { FSQL->Assign(lines); }
  void SetConnection(TADOConnection* connection) override;

  // Parameter `index` (from 0) of the current text, as raw bytes.
  void SetParameter(size_t index, std::string_view bytes) { FQuery.SetParameter(index, bytes); }
  void Open() { FQuery.Open(); }
  void Close() { FQuery.Close(); }
  bool Active() const { return FQuery.Active(); }
  int RecordCount() const { return FQuery.RecordCount(); }
  bool Eof() const { return FQuery.Eof(); }
  void Next() { FQuery.Next(); }
  // The named column of the current row as text; a null value is empty.
  std::string FieldByName(const std::string& name) const { return FQuery.FieldByName(name); }

private:
  void SQLChanged(TObject* sender);

  std::unique_ptr<TStringList> FSQL;
  TDatabaseQuery FQuery;
};

class TDataSource : public TComponent {
  DECLARE_CLASS(TDataSource, TComponent)

public:
  explicit TDataSource(TComponent* owner) : TComponent(owner) {}

  TCustomADODataSet* GetDataSet() const { return FDataSet; }
  void SetDataSet(TCustomADODataSet* dataSet);
  void Notification(TComponent* component, TOperation operation) override;

private:
  TCustomADODataSet* FDataSet = nullptr;
};
