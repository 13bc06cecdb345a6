object Form1: TForm1
  Left = 125
  Top = 130
  Width = 837
  Height = 589
  Caption = 'Form1'
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  Scaled = False
  PixelsPerInch = 96
  TextHeight = 13
  object StatusBar1: TStatusBar
    Left = 0
    Top = 536
    Width = 829
    Height = 19
    Panels = <>
  end
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 829
    Height = 25
    Align = alTop
    Caption = ' '
    TabOrder = 1
  end
  object Panel2: TPanel
    Left = 0
    Top = 511
    Width = 829
    Height = 25
    Align = alBottom
    Caption = ' '
    TabOrder = 2
  end
  object Panel3: TPanel
    Left = 0
    Top = 25
    Width = 25
    Height = 486
    Align = alLeft
    Caption = ' '
    TabOrder = 3
  end
  object Panelcentral: TPanel
    Left = 25
    Top = 25
    Width = 779
    Height = 486
    Align = alClient
    Caption = ' '
    TabOrder = 4
    OnResize = PanelcentralResize
    object MonthCalendar1: TMonthCalendar
      Left = 582
      Top = 5
      Width = 191
      Height = 154
      Date = 38282.4559287963
      TabOrder = 0
    end
    object DBGrid1: TDBGrid
      Left = 6
      Top = 5
      Width = 570
      Height = 153
      TabOrder = 1
      TitleFont.Charset = DEFAULT_CHARSET
      TitleFont.Color = clWindowText
      TitleFont.Height = -11
      TitleFont.Name = 'MS Sans Serif'
      TitleFont.Style = []
    end
    object PageControl1: TPageControl
      Left = 6
      Top = 165
      Width = 767
      Height = 275
      ActivePage = TabSheet1
      TabOrder = 2
      object TabSheet1: TTabSheet
        Caption = 'TabSheet1'
      end
      object TabSheet2: TTabSheet
        Caption = 'TabSheet2'
        ImageIndex = 1
      end
      object TabSheet3: TTabSheet
        Caption = 'TabSheet3'
        ImageIndex = 2
      end
      object TabSheet4: TTabSheet
        Caption = 'TabSheet4'
        ImageIndex = 3
      end
    end
    object BitBtn1: TBitBtn
      Left = 8
      Top = 450
      Width = 75
      Height = 25
      Caption = '&Conectar'
      TabOrder = 3
    end
  end
  object Panel4: TPanel
    Left = 804
    Top = 25
    Width = 25
    Height = 486
    Align = alRight
    Caption = ' '
    TabOrder = 5
  end
end
