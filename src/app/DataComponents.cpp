/*
 * Registers the enum names and published properties of the database components, and keeps their
 * links consistent. Data sets and data sources hold plain pointers to a connection or data set and
 * register for free notifications, so the link is cleared when the target is freed. TADOQuery
 * keeps its inner query in step with its SQL lines and its connection.
 */
#include "app/DataComponents.h"

#include "platform/framework/Published.h"

DEFINE_ENUM_INFO(TConnectMode, cmUnknown, cmRead, cmWrite, cmReadWrite, cmShareDenyRead, cmShareDenyWrite,
                 cmShareExclusive, cmShareDenyNone)
DEFINE_ENUM_INFO(TCursorType, ctUnspecified, ctOpenForwardOnly, ctKeyset, ctDynamic, ctStatic)

DEFINE_CLASS(TADOConnection,
  PUBLISHED(TADOConnection, ConnectionString, GetConnectionString, SetConnectionString),
  PUBLISHED(TADOConnection, LoginPrompt, GetLoginPrompt, SetLoginPrompt).Default(true),
  PUBLISHED(TADOConnection, Mode, GetMode, SetMode).Default(cmUnknown),
  PUBLISHED(TADOConnection, Provider, GetProvider, SetProvider))

DEFINE_CLASS(TCustomADODataSet,
  PUBLISHED(TCustomADODataSet, Connection, GetConnection, SetConnection))

DEFINE_CLASS(TADOTable,
  PUBLISHED(TADOTable, CursorType, GetCursorType, SetCursorType).Default(ctKeyset),
  PUBLISHED(TADOTable, TableName, GetTableName, SetTableName))

DEFINE_CLASS(TADOQuery,
  PUBLISHED(TADOQuery, SQL, GetSQL, SetSQL))

DEFINE_CLASS(TDataSource,
  PUBLISHED(TDataSource, DataSet, GetDataSet, SetDataSet))

void TCustomADODataSet::SetConnection(TADOConnection* connection) {
  // Setting the same connection again returns early, so the free notification is not removed and
  // registered again.
  if (FConnection == connection) return;
  // The old connection stops notifying this data set before the pointer moves on.
  if (FConnection) FConnection->RemoveFreeNotification(this);
  FConnection = connection;
  if (FConnection) FConnection->FreeNotification(this);
}

void TCustomADODataSet::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  // Clearing through the virtual SetConnection also detaches a TADOQuery's inner query, not just
  // this pointer.
  if (operation == opRemove && component == FConnection) SetConnection(nullptr);
}

TADOQuery::TADOQuery(TComponent* owner) : TCustomADODataSet(owner), FSQL(std::make_unique<TStringList>()) {
  // Every edit of the lines passes the whole text to the query, which forgets any parameters
  // already set.
  FSQL->OnChange = TNotifyEvent(this, &TADOQuery::SQLChanged);
}

TADOQuery::~TADOQuery() = default;

void TADOQuery::SetConnection(TADOConnection* connection) {
  inherited::SetConnection(connection);
  // No connection leaves the inner query with a null connection.
  FQuery.SetConnection(connection ? &connection->Connection() : nullptr);
}

void TADOQuery::SQLChanged(TObject*) { FQuery.SetSQL(FSQL->GetText()); }

void TDataSource::SetDataSet(TCustomADODataSet* dataSet) {
  if (FDataSet == dataSet) return;
  if (FDataSet) FDataSet->RemoveFreeNotification(this);
  FDataSet = dataSet;
  if (FDataSet) FDataSet->FreeNotification(this);
}

void TDataSource::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  // Freeing the data set clears the link, so no pointer to it remains.
  if (operation == opRemove && component == FDataSet) SetDataSet(nullptr);
}
