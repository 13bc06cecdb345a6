object DataModule2: TDataModule2
  OldCreateOrder = False
  Left = 694
  Top = 289
  Height = 211
  Width = 236
  object ADOConnection1: TADOConnection
    ConnectionString = 
      'Provider=SQLOLEDB.1;Persist Security Info=False;User ID=ledorim;' +
      'Data Source=dbserver'
    CursorLocation = clUseServer
    Provider = 'SQLOLEDB.1'
    Left = 40
    Top = 32
  end
  object ADOQuery1: TADOQuery
    Connection = ADOConnection1
    Parameters = <>
    Left = 136
    Top = 32
  end
  object ADOTable1: TADOTable
    Connection = ADOConnection1
    Left = 96
    Top = 104
  end
end
