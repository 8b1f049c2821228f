// Korean texts of the server, communication path and logs pages.
const server: Record<string, string> = {
  EditServerPropertiesHeader: '서버 속성 편집',
  CreateCommunicationPath: '통신 경로 생성',
  DeleteCommunicationPath: '통신 경로 삭제',
};

export default server;
