// Korean texts of the kits' own status presentations.
const kitCatalogue: Record<string, string> = {
  FS_StatusFull: '가득 참',
  FS_PropertyStatusFull: '파일 시스템 가득 참',
};

export default kitCatalogue;
