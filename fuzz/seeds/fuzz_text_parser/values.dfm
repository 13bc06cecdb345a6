inherited Frame: TFrame1 [2]
  Lines.Strings = (
    'it''s'#13#10'two'
    #233't'#$E9
    (
      1
      -129))
  Items = <
    item
      Width = 50
    end
    item [3]
      Text = 'x'
    end>
  Data = {
    0A0B0CFF}
  Money = 12.5c
  Single = 0.1s
  Real = 0.1f
  When = 1.5d
  Big = 5000000000
  Hex = $7FFF
  Tiny = 1.5E-300
  Nothing = nil
  Flags = [0, 3]
  inline Sub: TSub
  end
end
