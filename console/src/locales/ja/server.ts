// Japanese texts of the server, communication path and logs pages.
const server: Record<string, string> = {
  EditServerPropertiesHeader: 'サーバープロパティの編集',
  CreateCommunicationPath: 'コミュニケーションパスの作成',
  DeleteCommunicationPath: 'コミュニケーションパスの削除',
};

export default server;
