object DataModule2: TDataModule2
  OldCreateOrder = False
  Height = 150
  Width = 215
  object ADOConnection1: TADOConnection
    ConnectionString = 
      'Provider=SQLOLEDB.1;Persist Security Info=False;User ID=sa;Data ' +
      'Source=SERVER'
    CursorLocation = clUseServer
    LoginPrompt = True
    Provider = 'SQLOLEDB.1'
  end
  object ADOQuery1: TADOQuery
    Connection = ADOConnection1
    Parameters = <>
  end
end
