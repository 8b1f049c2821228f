// English texts of the MySQL kit.
const mysql: Record<string, string> = {
  MYSQL_CreateMessage: 'Enter the directory of the my.cnf file of the MySQL instance to protect and the directory of the MySQL programs.',
  MYSQL_CreateOptionMessage: 'Check the resource tag and the switchback type.',
  MYSQL_ConfirmMessage: 'Create the MySQL resource with these settings?',
  MYSQL_MyCnfLocation: 'Location of my.cnf',
  MYSQL_MyCnfLocationExtend: 'Location of my.cnf',
  MYSQL_ExeDir: 'Location of MySQL Executables',
  MYSQL_InstanceNumber: 'Instance Number',
  MYSQL_Tips_MyCnfLocation: 'The directory that holds my.cnf, for example /etc. Press Enter or leave the field to read its instances.',
  MYSQL_Tips_MyCnfLocationExtend: 'The directory of my.cnf, taken from the template server; it cannot be changed here.',
  MYSQL_Tips_ExeDir: 'The directory that holds mysqld, mysqladmin and mysqld_safe.',
  MYSQL_Tips_InstanceNumber: 'The [mysqldN] group of my.cnf that describes the instance.',
  MYSQL_Tips_ResourceTag: 'The name of the MySQL resource in the cluster.',
};

export default mysql;
