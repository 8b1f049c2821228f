// Japanese texts of the kits' own status presentations.
const kitCatalogue: Record<string, string> = {
  FS_StatusFull: '容量不足',
  FS_PropertyStatusFull: 'ファイルシステム容量不足',
};

export default kitCatalogue;
